// Reads a Z80 source file, with its include files, into item_list.
#pragma once

#include <cstdio>

namespace zedmorph {

// Lines read so far, from the input file and all include files together.
inline int line_count = 0;

// Fills the symbol and macro tables with their predefined entries, then
// reads `input` to its end. Returns the number of lines read.
int parse_program(std::FILE* input);

}  // namespace zedmorph
