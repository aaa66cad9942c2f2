// The fragments of real programs that the co-simulation runs: converted
// through the binary with the options their comments name, they give the
// warnings their comments expect, and no other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files.h"
#include "support/harness.h"

namespace zedmorph {
namespace {

struct fragment_case {
    std::string name;
    std::vector<std::string> options;
    std::string console;  // after the banner
};

TEST(FragmentWarnings, EachFragmentWarnsAsItsCommentSays) {
    const std::string ditch_warning =
        "in.z80:9: ******** WARNING: Return address taken at pop hl: a 68000 call pushes four "
        "bytes, not two; convert with exs\n"
        "1 warning: 1 Return address taken\n";
    const fragment_case cases[] = {
        {"quote.asm", {}, ""},
        {"quote.asm", {"gas"}, ""},
        {"colon.asm", {}, ""},
        {"ditch.asm", {}, ditch_warning},
        {"ditch.asm", {"exs"}, ""},
        {"imm.asm", {"smc2"}, ""},
        {"imm.asm", {"smc1", "smc2"}, ""},
    };
    const std::string folder = std::string(ZEDMORPH_SOURCE_DIR) + "/tests/cosim/programs/fragments/";
    const std::string header = test::read_file(folder + "ti-85.h");
    for (const fragment_case& c : cases) {
        const test::run_result run = test::run_with_files(
            {{"in.z80", test::read_file(folder + c.name)}, {"ti-85.h", header}}, c.options);
        EXPECT_EQ(0, run.status) << c.name;
        EXPECT_EQ(c.console, test::after_banner(run.console)) << c.name;
    }
}

// What the converter writes for the read forms: the character X, the label
// kp with the instruction after it.
TEST(FragmentWarnings, QuoteAndColonAreReadAsTheirAssemblerRead) {
    const std::string folder = std::string(ZEDMORPH_SOURCE_DIR) + "/tests/cosim/programs/fragments/";
    const std::string header = test::read_file(folder + "ti-85.h");
    const test::run_result quote = test::run_with_files(
        {{"in.z80", test::read_file(folder + "quote.asm")}, {"ti-85.h", header}}, {"nooriginal", "gas"});
    EXPECT_NE(std::string::npos, quote.output.find("RA_table:\n        dc.b    88\n        dc.b    84\n"))
        << quote.output;
    const test::run_result colon = test::run_with_files(
        {{"in.z80", test::read_file(folder + "colon.asm")}, {"ti-85.h", header}}, {"nooriginal"});
    EXPECT_NE(std::string::npos, colon.output.find("        __LABEL kp\n        move.b  #'K',d7\n"))
        << colon.output;
}

}  // namespace
}  // namespace zedmorph
