// Running a command from a test without a shell, so that no file name is
// ever read as a command; its standard input given, its standard output and
// error kept apart.
#pragma once

#include <string>
#include <vector>

namespace zedmorph::test {

struct process_result {
    int status = -1;  // the exit status; 128 + the signal when killed
    std::string out;
    std::string err;
};

struct process_options {
    std::string dir;                       // where it runs; "" keeps the current one
    std::string input;                     // its standard input
    std::string path;                      // when not empty, replaces PATH
    std::vector<std::string> environment;  // NAME=value words added to its environment
    unsigned seconds = 0;                  // when not 0, a child running longer is killed
};

// Runs argv (the program first, looked up on PATH).
process_result run_command(const std::vector<std::string>& argv, const process_options& options = {});

// Runs program with args (after the program name) in dir, with input on
// standard input; path, when not empty, replaces PATH.
process_result run_process(const std::string& program, const std::vector<std::string>& args,
                           const std::string& dir, const std::string& input = "",
                           const std::string& path = "");

// The directories of PATH searched for program, as a shell would.
bool is_on_path(const std::string& program);

}  // namespace zedmorph::test
