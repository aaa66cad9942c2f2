// On the console every warning begins with "file:line: " and a run that
// warned ends with the count by kind; the output file keeps the warning
// lines as they were.
#include <gtest/gtest.h>

#include "support/dialect.h"

namespace zedmorph {
namespace {

using test::joined;

TEST(WarningConsole, FileAndLineFirstAndACountByKindLast) {
    const test::run_result run = test::run_with_files(
        {{"in.z80", " nop\n#include defs.inc\n ROM_CALL(DRAW_LINE)\n djnz there\n .nolist\n"},
         {"defs.inc", "\n.list\nDRAW_LINE = $0D\n"}},
        {"nooriginal"});
    EXPECT_EQ(joined({"******** WARNING: Unknown directive list",
                      "******** WARNING: ROM_CALL of a name that is not a system call DRAW_LINE",
                      "******** WARNING: Unknown directive nolist",
                      "******** WARNING: Undefined name there",
                      "**** This program converted from Z80 to 68K by Zedmorph 0.6",
                      "        INCLUDE \"sim_ti85.h\"", "        nop", "DRAW_LINE    equ      $0D",
                      "******** WARNING: Jump target is not a label DRAW_LINE: the 68000 program "
                      "cannot reach a Z80 address",
                      "        jsr      $0D",
                      "******** WARNING: Jump target is not a label there: the 68000 program "
                      "cannot reach a Z80 address",
                      "        sub.w   #$100,d2", "        move.w  d2,d1", "        and.w   #$ff00,d1",
                      "        bne     RA_there", "program_end:", "        END"}),
              run.output);
    // The console prefixes file:line to each warning. It closes with 6 warnings counted by kind,
    // each kind listed in the order it first appeared.
    EXPECT_EQ(joined({"defs.inc:2: ******** WARNING: Unknown directive list",
                      "in.z80:3: ******** WARNING: ROM_CALL of a name that is not a system call DRAW_LINE",
                      "in.z80:5: ******** WARNING: Unknown directive nolist",
                      "in.z80:4: ******** WARNING: Undefined name there",
                      "in.z80:3: ******** WARNING: Jump target is not a label DRAW_LINE: the 68000 "
                      "program cannot reach a Z80 address",
                      "in.z80:4: ******** WARNING: Jump target is not a label there: the 68000 "
                      "program cannot reach a Z80 address",
                      "6 warnings: 2 Unknown directive, 1 ROM_CALL of a name that is not a system "
                      "call, 1 Undefined name, 2 Jump target is not a label"}),
              test::after_banner(run.console));
}

TEST(WarningConsole, NoCountWithoutWarnings) {
    // A source that raises no warning prints nothing after the banner, not even a zero count.
    const test::run_result run = test::run_with_files({{"in.z80", "x:\n jp x\n"}}, {});
    EXPECT_EQ("", test::after_banner(run.console));
}

TEST(WarningConsole, EachRunCountsItsOwnWarnings) {
    // Two runs in one process each end with a count of exactly 1, so the counts start over with
    // every run. A single warning uses the singular form.
    for (int run = 0; run < 2; ++run) {
        const std::string console = test::convert_source(".list\n", {"cleanup"}).console;
        const std::string last = "1 warning: 1 Unknown directive\n";
        ASSERT_GE(console.size(), last.size());
        EXPECT_EQ(last, console.substr(console.size() - last.size())) << run;
        EXPECT_NE(std::string::npos, console.find("in.z80:1: ******** WARNING: Unknown directive list\n"));
    }
}

}  // namespace
}  // namespace zedmorph
