// Names under the option nocase, and the warning without it for a name
// that is defined only in another case.
#include <gtest/gtest.h>

#include "support/dialect.h"

namespace zedmorph {
namespace {

using test::joined;

struct case_row {
    std::string source;
    std::vector<std::string> with_nocase;  // the body under nocase
    std::vector<std::string> without;      // the body without it
};

const std::string case_warning = "******** WARNING: Undefined name ";
const std::string nocase_hint = " (the option nocase matches them)";

TEST(NameCase, NocaseMatchesNamesRegardlessOfCase) {
    const case_row rows[] = {
        {"Long_Delay:\n CALL_(long_Delay)\n",
         {"        __LABEL Long_Delay", "        bsr     RA_Long_Delay"},
         {case_warning + "long_Delay differs only in case from Long_Delay" + nocase_hint,
          "        __LABEL Long_Delay",
          "******** WARNING: Jump target is not a label long_Delay: the 68000 program cannot "
          "reach a Z80 address",
          "        jsr     long_Delay"}},
        // Uses take the spelling of the definition: the 68000 assembler
        // tells cases apart.
        {" ld a,(timer)\nTIMER = $8000\n",
         {"        move.b  ((TIMER-$7000)&$7FFF)(a0),d7", "TIMER    equ      $8000"},
         {case_warning + "timer differs only in case from TIMER" + nocase_hint,
          "******** WARNING: Confusing expression timer",
          "        move.b  ((timer-$7000)&$7FFF)(a0),d7", "TIMER    equ      $8000"}},
        {" call get_key\n", {"        jsr     ti85lib2@0006"},
         {case_warning + "get_key differs only in case from GET_KEY" + nocase_hint,
          "******** WARNING: Jump target is not a label get_key: the 68000 program cannot "
          "reach a Z80 address",
          "        jsr     get_key"}},
        {"#define Five 5\n ld a,FIVE\n", {"        move.b  #5,d7"},
         {"******** WARNING: Undefined name FIVE", "        move.b  #FIVE,d7"}},
        {"#define Load(x) ld a,x\n LOAD(1)\n", {"        move.b  #1,d7"},
         {case_warning + "LOAD differs only in case from Load" + nocase_hint,
          "******** WARNING: Error on instruction LOAD(1) , "}},
        {"#define Debug\n#ifdef DEBUG\n ld a,1\n#endif\n", {"        move.b  #1,d7"}, {}},
        // The first definition stays in force, whatever its case.
        {"x = 1\nX = 2\n ld a,(x)\n ld a,(X)\n",
         {"x    equ      1", "X    equ      2", "        move.b  ((x-$7000)&$7FFF)(a0),d7",
          "        move.b  ((x-$7000)&$7FFF)(a0),d7"},
         {"x    equ      1", "X    equ      2", "        move.b  ((x-$7000)&$7FFF)(a0),d7",
          "        move.b  ((X-$7000)&$7FFF)(a0),d7"}},
    };
    for (const case_row& r : rows) {
        EXPECT_EQ(joined(r.with_nocase), test::warned_body(r.source, {"nocase"})) << r.source;
        EXPECT_EQ(joined(r.without), test::warned_body(r.source)) << r.source;
    }
}

TEST(NameCase, WarningNamesTheLineOfTheUse) {
    const test::run_result run =
        test::run_with_files({{"in.z80", "Loop:\n nop\n jr nz,loop\n"}}, {"cleanup"});
    EXPECT_EQ(case_warning + "loop differs only in case from Loop" + nocase_hint + "\n", run.output);
    EXPECT_EQ("in.z80:3: " + case_warning + "loop differs only in case from Loop" + nocase_hint +
                  "\n1 warning: 1 Undefined name\n",
              test::after_banner(run.console));
}

}  // namespace
}  // namespace zedmorph
