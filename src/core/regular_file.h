// Opening a source file for reading, refusing anything that is not a
// regular file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace zedmorph {

// Opens `name` for reading when it is a regular file, and sets `size` to
// its size; none otherwise (missing, unreadable, a folder, a device, a
// named pipe).
std::FILE* open_regular_file(const std::string& name, std::size_t& size);

// Which file an open stream reads, whatever name it was opened by.
struct file_identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const file_identity&) const = default;
};

// None for a stream without a status.
std::optional<file_identity> identity_of(std::FILE* file);

// Whether an open stream can be read as a source: not closed, not a folder.
bool is_readable_stream(std::FILE* file);

}  // namespace zedmorph
