#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zedmorph {

// A folder opens for reading on some systems, a device could be read
// without end, and opening a named pipe would wait for a writer that may
// never come. So the file is opened without waiting and looked at before
// anything is read.
std::FILE* open_regular_file(const std::string& name, std::size_t& size) {
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    std::FILE* file = nullptr;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) {
        file = fdopen(fd, "r");
    }
    if (!file) {
        close(fd);
        return nullptr;
    }
    size = static_cast<std::size_t>(status.st_size);
    return file;
}

std::optional<file_identity> identity_of(std::FILE* file) {
    struct stat status {};
    if (fstat(fileno(file), &status) != 0) return std::nullopt;
    return file_identity{static_cast<std::uint64_t>(status.st_dev),
                         static_cast<std::uint64_t>(status.st_ino)};
}

// Standard input may be a pipe or a terminal; a closed one has no status,
// and a folder, or a stream open for writing only, gives only read errors.
bool is_readable_stream(std::FILE* file) {
    const int fd = fileno(file);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) return false;
    const int flags = fcntl(fd, F_GETFL);
    return flags != -1 && (flags & O_ACCMODE) != O_WRONLY;
}

}  // namespace zedmorph
