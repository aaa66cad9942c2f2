/*
 * Gives a test a new directory under the system temporary directory and reads or writes whole
 * files. Binary mode passes every byte unchanged.
 */
#include "support/files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zedmorph::test {

namespace fs = std::filesystem;

std::string make_temp_dir() {
    std::string pattern = (fs::temp_directory_path() / "zedmorph-test-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in the string's own buffer, so the returned pattern is the
    // created path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

bool file_exists(const std::string& path) { return fs::exists(path); }

}  // namespace zedmorph::test
