// Where an item came from: the source file and the line in it. Console
// warnings begin with it, so that an editor can jump to the line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zedmorph {

struct source_origin {
    std::uint32_t file = 0;  // index into source_file_names
    std::uint32_t line = 0;  // from 1; 0 when the text comes from no line
};

// The input file and every include file opened, as named.
inline std::vector<std::string> source_file_names;

// The line being parsed, or the item being translated. Every item made
// takes it.
inline source_origin current_origin;

// Starts a run with no file known.
void reset_source_origins();

// Registers a file name; its origin is at line 0 until a line is read.
source_origin open_source_origin(std::string_view file_name);

// "file:line: ", or "" for an origin with no line.
std::string origin_prefix(source_origin origin);

}  // namespace zedmorph
