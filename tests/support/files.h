// Files of a test: a fresh directory, and whole files read and written.
#pragma once

#include <string>

namespace zedmorph::test {

// A fresh, empty directory for one test's files.
std::string make_temp_dir();

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& content);
bool file_exists(const std::string& path);

}  // namespace zedmorph::test
