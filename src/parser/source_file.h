// Reads one source file line by line: labels, equates, directives and
// statements. Include files come back here, nested.
#pragma once

#include <cstdio>

namespace zedmorph {

// Reads `file` to its end; returns line_count afterwards.
int parse_file(std::FILE* file);

}  // namespace zedmorph
