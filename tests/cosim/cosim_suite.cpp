/*
 * Turns tables of cases into parameterised GoogleTest runs. runs_of pairs each case with its
 * option sets and run_name names each pair. check_case writes the source to a scratch folder, runs
 * it on the Z80 and then on the 68000, and judges the difference against the case's mark.
 */
#include "cosim_suite.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "scratch_folder.h"
#include "cosim_run.h"

namespace cosim {

void PrintTo(const case_run& run, std::ostream* out)
{
    *out << run.c.name << " [" << run.options << "]";
}

// An empty option_sets means all eight code_option_sets, while a case listing smc_option_sets gets
// three runs.
std::vector<case_run> runs_of(const std::vector<cosim_case>& table)
{
    std::vector<case_run> runs;
    for (const auto& c : table)
        for (const auto& options : c.option_sets.empty() ? code_option_sets() : c.option_sets)
            runs.push_back({c, options});
    return runs;
}

// GoogleTest accepts only letters, digits and _ in parameter names, so "calls_and_returns" with
// "smc1 smc2" becomes calls_and_returns__smc1_smc2, and empty options become "plain".
std::string run_name(const testing::TestParamInfo<case_run>& info)
{
    std::string name = info.param.c.name + "__" + (info.param.options.empty() ? "plain" : info.param.options);
    for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

void check_case(const cosim_case& c, const std::string& options)
{
    if (auto missing = z80_side_missing(); !missing.empty()) GTEST_SKIP() << missing;
    scratch_folder folder;
    const auto source_path = (folder.path / (c.name + ".z80")).string();
    std::ofstream(source_path) << case_source(c);
    // To run a case by hand: its source lands there, for z80run and zedmorph-run.
    if (const char* keep = std::getenv("COSIM_KEEP")) std::ofstream(std::string(keep) + "/" + c.name + ".z80") << case_source(c);

    // The dumps cover the 0x20 scratch bytes at 8D00 and the three probe bytes at 8DF0, so memory
    // and flags are compared as output lines.
    run_request request;
    request.write_state = true;
    request.step_limit = 100'000;
    request.dumps = {{scratch_address, scratch_length}, {probe_address, probe_length}};
    side_result z80 = run_z80_side(source_path, request);
    ASSERT_EQ(z80.status, 0) << "the case does not run on the Z80: " << z80.message << "\n" << case_source(c);
    // The 68000 side is skipped only after the Z80 run has shown that the case itself works.
    if (auto missing = m68k_side_missing(); !missing.empty()) GTEST_SKIP() << missing;
    side_result m68k = run_m68k_side(source_path, options, request);
    std::string differs = difference(z80, m68k);

    // An unmarked case fails on any difference, while a marked one only prints it.
    if (c.mark.empty()) {
        EXPECT_EQ(differs, "") << case_source(c);
    } else if (differs.empty()) {
        // A mended translation: the mark should go. Strict runs say so loudly.
        if (std::getenv("COSIM_STRICT")) ADD_FAILURE() << "agrees now, remove the mark: " << c.mark;
        else std::cout << "[ agrees  ] " << c.name << " [" << options << "] remove the mark: " << c.mark << "\n";
    } else {
        // "differs " carries a trailing space so that both labels line up in the log.
        std::cout << "[ " << (marked_inherent(c) ? "inherent" : "differs ") << "] " << c.name << " [" << options
                  << "] " << c.mark << "\n"
                  << differs;
    }
}

}  // namespace cosim

TEST_P(cosim_test, agrees)
{
    cosim::check_case(GetParam().c, GetParam().options);
}
