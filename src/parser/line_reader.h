// Reads source lines and records each one, with its comment.
#pragma once

#include <cstdio>
#include <string>

namespace zedmorph {

// Reads the next line, whole whatever its length, into `line`, appends it
// to source_lines (and its ITEM_COMMENT item, cutting the comment off `line`,
// to item_list) and counts it. False at the end of the file or after a read error.
bool read_source_line(std::FILE* file, std::string& line);

}  // namespace zedmorph
