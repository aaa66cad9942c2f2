// Runs the tools of a co-simulation (assemblers, linker, emulator) without a
// shell, so that no file name is ever read as a command.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cosim {

struct process_result {
    int status = -1;     // exit status; 128 + signal when killed
    std::string output;  // standard output
    std::string errors;  // standard error
};

// A child that runs longer than `seconds` is killed; `environment` holds
// NAME=value words added to the child's environment.
process_result run_process(const std::vector<std::string>& argv, unsigned seconds = 30,
                           const std::vector<std::string>& environment = {});

bool find_on_path(const std::string& program);

// A private folder, removed with everything in it when it goes out of scope.
struct scratch_folder {
    scratch_folder();
    ~scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    std::filesystem::path path;
};

std::string read_file(const std::filesystem::path& path);

}  // namespace cosim
