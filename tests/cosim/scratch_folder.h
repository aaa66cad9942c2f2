// A private folder for the files of one run, and the test support's process
// runner and file reading, which the co-simulation shares.
#pragma once

#include <filesystem>

#include "support/files.h"
#include "support/process.h"

namespace cosim {

using zedmorph::test::is_on_path;
using zedmorph::test::process_options;
using zedmorph::test::process_result;
using zedmorph::test::read_file;
using zedmorph::test::run_command;

// Removed with everything in it when it goes out of scope.
struct scratch_folder {
    scratch_folder();
    ~scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    std::filesystem::path path;
};

}  // namespace cosim
