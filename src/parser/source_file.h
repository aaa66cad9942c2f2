// Reads one source file line by line: labels, equates, directives and
// statements. Include files come back here, nested.
#pragma once

#include <cstdio>
#include <string_view>

namespace zedmorph {

// Reads `file`, named `name` in warnings, to its end or to its ".end";
// returns line_count afterwards.
int parse_file(std::FILE* file, std::string_view name);

// ".end": nothing more of the current file is read.
void end_current_file();

// The current file has met its ".end".
bool current_file_ended();

}  // namespace zedmorph
