// The option words of the command line: one table row per word, with the
// line the usage text gives it and what it sets.
#pragma once

#include <string>
#include <vector>

namespace zedmorph {

// The option lines of the usage text, under their headings.
void print_option_usage();

// Applies every option word in args from the third on, in order. A word
// that is no option gets a console warning naming it; the run goes on.
void read_options(const std::vector<std::string>& args);

}  // namespace zedmorph
