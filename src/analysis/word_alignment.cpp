#include "analysis/word_alignment.h"

namespace zedmorph {

void align_instructions() {}

void insert_padding_byte(source_item*) {}

}  // namespace zedmorph
