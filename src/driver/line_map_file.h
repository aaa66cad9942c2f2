// The option map: the line map written beside the output file.
#pragma once

#include <cstdio>
#include <string>

namespace zedmorph {

// Begins the map when the run asks for one and its output is a file; with
// the output on standard output there is no name to put the map beside,
// which is said on the console.
void begin_line_map(const std::string& output_name);

// Writes the map to output_name plus ".map"; false (after the console
// message) when it cannot be written or would replace the input.
bool finish_line_map(const std::string& output_name, std::FILE* input);

}  // namespace zedmorph
