// Reads source lines and records each one, with its comment, in item_list.
#pragma once

#include <cstdio>
#include <string>

namespace zedmorph {

// Longest piece of a physical line read as one line; a longer line is read
// as several pieces, each a line of its own.
inline constexpr int max_line_piece = 999;

// Reads the next line into `line`, appends its ITEM_LINE item (and its
// ITEM_COMMENT item, cutting the comment off `line`) and counts it. False at
// the end of the file or after a read error.
bool read_source_line(std::FILE* file, std::string& line);

}  // namespace zedmorph
