// Running conversions from tests: through the real binary, or in-process
// from a clean state.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/files.h"

namespace zedmorph::test {

struct run_result {
    int status = -1;
    std::string console;  // everything printed on standard output
    std::string output;   // the output file's content ("" when not created)
    bool output_exists = false;
};

// Runs the zedmorph binary with `args` (after the program name) in `dir`;
// `console` receives its standard output.
int run_binary_in(const std::string& dir, const std::vector<std::string>& args,
                  std::string& console);

// The same with `input` on standard input; both output streams kept apart.
struct streams {
    int status = -1;
    std::string out;
    std::string err;
};
streams run_binary_with_streams(const std::string& dir, const std::vector<std::string>& args,
                               const std::string& input);

// Converts `source` with the given options: the source is written to a
// temporary in.z80, the run writes out.asm. `in_process` chooses between
// calling the driver and running the binary.
run_result convert_source(const std::string& source, const std::vector<std::string>& options,
                          bool in_process = true);

// Runs the binary in a fresh directory holding `files` (in.z80 among them),
// converting in.z80 into out.asm with `options`.
run_result run_with_files(const std::vector<std::pair<std::string, std::string>>& files,
                          const std::vector<std::string>& options);

// The console text after the fixed banner.
std::string after_banner(const std::string& console);

// The output of an in-process convert-mode run, without the header lines and
// footer lines, and without the "**** Original Line:" copies: just what the
// items became.
std::string convert_body(const std::string& source, const std::vector<std::string>& options = {});

}  // namespace zedmorph::test
