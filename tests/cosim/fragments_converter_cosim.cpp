// Fragments of real TI-85 programs that the converter once read or
// translated otherwise than their own assembler and the Z80 did, and small
// programs of the same idioms: each runs on both machines with the options
// its comment names, from the same (empty) key script; the screens at every
// pause and at the end, and the exit status, must be the same.
#include <gtest/gtest.h>

#include <filesystem>

#include "cosim_run.h"

namespace {

struct fragment_run {
    const char* source;   // under tests/cosim/programs
    const char* options;  // the converter's options
};

// The test's parameter shows its source and options, not the record's bytes.
void PrintTo(const fragment_run& run, std::ostream* out)
{
    *out << run.source << " [" << run.options << "]";
}

const fragment_run fragment_runs[] = {
    {"fragments/quote.asm", ""},
    {"fragments/quote.asm", "turbo"},
    {"fragments/colon.asm", ""},
    {"fragments/colon.asm", "turbo"},
    // Without exs the pop takes the whole 68000 return address and the
    // program ends normally as well.
    {"fragments/ditch.asm", ""},
    {"fragments/ditch.asm", "exs"},
    {"fragments/imm.asm", "smc2"},
    {"fragments/imm.asm", "smc1 smc2"},
    {"fragments/imm.asm", "smc2 turbo"},
    {"patched_address.z80", "smc1"},
    {"patched_address.z80", "smc1 turbo"},
    {"location_blanks.z80", "smc1"},
};

class converter_fragment_test : public testing::TestWithParam<fragment_run> {};

TEST_P(converter_fragment_test, same_screens)
{
    const auto& [program, options] = GetParam();
    if (auto missing = cosim::z80_side_missing(); !missing.empty()) GTEST_SKIP() << missing;
    const std::filesystem::path source =
        std::filesystem::path(ZEDMORPH_SOURCE_DIR) / "tests/cosim/programs" / program;
    cosim::run_request request;
    cosim::side_result z80 = cosim::run_z80_side(source.string(), request);
    ASSERT_EQ(z80.status, 0) << "the program does not run on the Z80: " << z80.message;
    if (auto missing = cosim::m68k_side_missing(); !missing.empty()) GTEST_SKIP() << missing;
    cosim::side_result m68k = cosim::run_m68k_side(source.string(), options, request);
    EXPECT_EQ(cosim::difference(z80, m68k), "");
}

std::string fragment_name(const testing::TestParamInfo<fragment_run>& info)
{
    std::string name = std::filesystem::path(info.param.source).stem().string() + "__";
    std::string options = *info.param.options ? info.param.options : "plain";
    for (char& c : options)
        if (c == ' ') c = '_';
    return name + options;
}

INSTANTIATE_TEST_SUITE_P(fragments_converter, converter_fragment_test, testing::ValuesIn(fragment_runs), fragment_name);

}  // namespace
