#include "parser/parser.h"

namespace zedmorph {

int parse_program(std::FILE*) { return line_count = 0; }

}  // namespace zedmorph
