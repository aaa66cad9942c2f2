// Runs one source on both machines and compares what they write.
#pragma once

#include <string>

#include "z80_machine.h"

namespace cosim {

struct side_result {
    std::string skipped;  // why the side could not run; empty when it ran
    int status = 0;
    std::string output;
    std::string message;
};

// What is missing to run the 68000 side, as a message naming the Debian
// packages; empty when everything is there (the Z80 side's is
// z80_side_missing).
std::string m68k_side_missing();

side_result run_z80_side(const std::string& source_path, const run_request& request);
side_result run_m68k_side(const std::string& source_path, const std::string& options, const run_request& request);

// Empty when the two runs agree; otherwise the lines that differ.
std::string difference(const side_result& z80, const side_result& m68k);

// The command-line words of a converted program for `request`.
std::vector<std::string> run_arguments(const run_request& request, const std::string& keys_path);

}  // namespace cosim
