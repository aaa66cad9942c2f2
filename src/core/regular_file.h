// Opening a source file for reading, refusing anything that is not a
// regular file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace zedmorph {

// Opens `name` for reading when it is a regular file, and sets `size` to
// its size; none otherwise (missing, unreadable, a folder, a device, a
// named pipe).
std::FILE* open_regular_file(const std::string& name, std::size_t& size);

// Whether an open stream can be read as a source: not closed, not a folder.
bool is_readable_stream(std::FILE* file);

}  // namespace zedmorph
