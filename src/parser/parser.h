// Reads a Z80 source file, with its include files, into item_list.
#pragma once

#include <cstdio>
#include <string_view>

namespace zedmorph {

// Lines read so far, from the input file and all include files together.
inline int line_count = 0;

// Fills the symbol and macro tables with their predefined entries, then
// reads `input`, named `name` in warnings, to its end, and checks the case
// of the names it uses. Returns the number of lines read.
int parse_program(std::FILE* input, std::string_view name = "");

}  // namespace zedmorph
