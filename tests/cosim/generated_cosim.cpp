// Random straight-line programs from a fixed list of seeds; COSIM_SEEDS=N
// runs seeds 1 to N instead, to look for new differences.
#include <cstdlib>

#include "cosim_suite.h"
#include "program_generator.h"

namespace {

std::vector<cosim::cosim_case> generated_programs()
{
    unsigned count = 24;
    if (const char* seeds = std::getenv("COSIM_SEEDS")) count = static_cast<unsigned>(std::strtoul(seeds, nullptr, 10));
    std::vector<cosim::cosim_case> programs;
    for (unsigned seed = 1; seed <= count; ++seed) programs.push_back(cosim::generate_program(seed));
    return programs;
}

}  // namespace

COSIM_TABLE(generated, generated_programs());
