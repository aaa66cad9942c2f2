// Whole programs, the examples and game-like ones, run from the same key
// script on both machines: the screens at every pause and at the end, and
// the exit status, must be the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "scratch_folder.h"
#include "cosim_run.h"

namespace {

struct whole_program {
    const char* source;  // from the project's top folder
    const char* keys;    // the key script, one key name a line
};

const whole_program whole_programs[] = {
    {"examples/hello.z80", "ENTER\n"},
    {"examples/counter.z80", "ENTER\nENTER\nENTER\nENTER\nENTER\nENTER\n"},
    {"examples/table.z80", "ENTER\n"},
    {"examples/bounce.z80", "ENTER\n"},
    {"tests/cosim/programs/sprite.z80", nullptr},
    {"tests/cosim/programs/score.z80", nullptr},
};

struct program_run {
    whole_program program;
    const char* options;
};

// The test's name shows its source and options, not the record's bytes.
void PrintTo(const program_run& run, std::ostream* out)
{
    *out << run.program.source << " [" << run.options << "]";
}

std::vector<program_run> program_runs()
{
    std::vector<program_run> runs;
    for (const auto& program : whole_programs)
        for (const char* options : {"", "turbo", "fast", "fast turbo"}) runs.push_back({program, options});
    return runs;
}

class whole_program_test : public testing::TestWithParam<program_run> {};

TEST_P(whole_program_test, same_screens)
{
    const auto& [program, options] = GetParam();
    if (auto missing = cosim::z80_side_missing(); !missing.empty()) GTEST_SKIP() << missing;
    const std::filesystem::path source = std::filesystem::path(ZEDMORPH_SOURCE_DIR) / program.source;
    cosim::run_request request;
    request.keys = program.keys ? program.keys : cosim::read_file(std::filesystem::path(source).replace_extension(".keys"));
    cosim::side_result z80 = cosim::run_z80_side(source.string(), request);
    ASSERT_EQ(z80.status, 0) << "the program does not run on the Z80: " << z80.message;
    if (auto missing = cosim::m68k_side_missing(); !missing.empty()) GTEST_SKIP() << missing;
    cosim::side_result m68k = cosim::run_m68k_side(source.string(), options, request);
    EXPECT_EQ(cosim::difference(z80, m68k), "");
}

std::string program_name(const testing::TestParamInfo<program_run>& info)
{
    std::string name = std::filesystem::path(info.param.program.source).stem().string() + "__" +
                       (*info.param.options ? info.param.options : "plain");
    for (auto& ch : name)
        if (ch == ' ') ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(whole_programs, whole_program_test, testing::ValuesIn(program_runs()), program_name);

}  // namespace
