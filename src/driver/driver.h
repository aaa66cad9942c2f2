// One whole run: banner, arguments, files, options, parse, passes, output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zedmorph {

// args[0] is the program's name, then infile, outfile and the options.
// Starts from a clean state, prints on console_file and returns the exit
// status.
int run_zedmorph(const std::vector<std::string>& args);

// Every analysis pass of a conversion, in order, over the parsed item_list:
// each stores what it finds on the items it judges, for the passes after it
// and the writer. No pass runs another.
void analyze_program();

struct memory_run {
    int status = 0;
    std::string output;   // what the output file received; "" when not opened
    std::string console;  // what the console received
};

// The same run with `source` as the content of the input file args[1]
// (named as given, or standard input for "-") and with the output file and
// the console kept in memory: no file is opened but include files.
memory_run run_zedmorph_in_memory(const std::vector<std::string>& args, std::string_view source);

}  // namespace zedmorph
