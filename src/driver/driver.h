// One whole run: banner, arguments, files, options, parse, passes, output.
#pragma once

#include <string>
#include <vector>

namespace zedmorph {

// args[0] is the program's name, then infile, outfile and the options.
// Starts from a clean state, prints on console_file and returns the exit
// status.
int run_zedmorph(const std::vector<std::string>& args);

}  // namespace zedmorph
