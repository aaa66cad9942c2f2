// Running a command from a test, with its standard input given and its
// standard output and error kept apart.
#pragma once

#include <string>
#include <vector>

namespace zedmorph::test {

struct process_result {
    int status = -1;  // the exit status; -1 when killed by a signal
    std::string out;
    std::string err;
};

// Runs program with args (after the program name) in dir, with input on
// standard input; path, when not empty, replaces PATH.
process_result run_process(const std::string& program, const std::vector<std::string>& args,
                           const std::string& dir, const std::string& input = "",
                           const std::string& path = "");

// The directories of PATH searched for program, as a shell would.
bool is_on_path(const std::string& program);

}  // namespace zedmorph::test
