#include "parser/listing.h"

namespace zedmorph {

void write_parser_listing() {}

}  // namespace zedmorph
