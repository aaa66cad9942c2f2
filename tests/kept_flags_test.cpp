// The flags that inc, dec, bit and the accumulator rotates keep where a
// later instruction may read them: which instructions keep them, and what
// their translations write then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_program.h"
#include "driver/driver.h"
#include "core/options.h"
#include "support/translation_table.h"

namespace zedmorph {
namespace {

using test::build_program;
using test::check_rows;
using test::instructions_of;
using test::keeping;
using row = test::translation_row;

struct kept_case {
    std::vector<std::string> program;
    std::string keep_flags;  // one digit per instruction
    std::string in_ccr;
};

TEST(KeptFlags, WhereALaterInstructionMayReadThem) {
    const kept_case cases[] = {
        // the carry of the cp is read after the inc
        {{"cp 5", "inc c", "jr c,x", "x:"}, "010", "100"},
        {{"cp 5", "inc c", "jr z,x", "x:"}, "000", "110"},
        {{"cp 5", "dec (hl)", "ld b,a", "ret nc"}, "0100", "1000"},
        {{"cp 5", "dec h", "adc a,0"}, "010", "101"},
        {{"cp 5", "inc a", "cp 6", "jr c,x", "x:"}, "0000", "1110"},
        // sign and zero of the cp across the rotates of a
        {{"cp 5", "rlca", "jr z,x", "x:"}, "010", "100"},
        {{"cp 5", "rra", "jp m,x", "x:"}, "010", "100"},
        {{"cp 5", "rrca", "jr c,x", "x:"}, "000", "100"},
        {{"cp 5", "rla", "rla"}, "000", "111"},
        // the carry across bit
        {{"cp 5", "bit 0,(ix+1)", "ccf"}, "010", "100"},
        {{"cp 5", "bit 0,a", "jr nz,x", "x:"}, "000", "100"},
        // through a jump to a label, and round a loop
        {{"cp 5", "dec b", "jr loop", "nop", "loop:", "jr c,x", "x:"}, "01000", "10000"},
        {{"loop:", "cp 5", "inc c", "jr nz,loop", "sbc a,1"}, "0100", "1001"},
        // a return goes back after every call of the program; with no call
        // it goes back to the shell, which reads no flag
        {{"loop:", "inc c", "jr nz,loop", "ret"}, "000", "100"},
        // djnz reads no flag: a label spelt like a condition is its target
        {{"p:", "scf", "inc c", "djnz p", "ret"}, "0000", "0100"},
        {{"p:", "scf", "inc c", "djnz p", "jr c,x", "x:"}, "0100", "0000"},
        {{"call sub", "jr c,x", "sub:", "cp 5", "inc b", "ret", "x:"}, "00010", "00100"},
        {{"sub:", "cp 5", "inc b", "ret"}, "000", "100"},
        {{"call CLEARLCD", "sub:", "cp 5", "inc b", "ret"}, "0000", "0100"},
        // the end of the program reads none; a jump through a register or a
        // restart may read every flag
        {{"scf", "inc a"}, "00", "01"},
        {{"scf", "inc a", "jp (hl)"}, "010", "000"},
        {{"scf", "inc a", "rst 8"}, "010", "000"},
    };
    for (const kept_case& c : cases) {
        std::vector<source_item*> instructions = instructions_of(build_program(c.program));
        analyze_program();
        std::string keep_flags;
        std::string in_ccr;
        for (const source_item* item : instructions) {
            keep_flags += std::to_string(item->keep_flags);
            in_ccr += std::to_string(item->flags_in_ccr);
        }
        const std::string program = ::testing::PrintToString(c.program);
        EXPECT_EQ(c.keep_flags, keep_flags) << program;
        EXPECT_EQ(c.in_ccr, in_ccr) << program;
    }
}

// Only the codes the Z80 instruction sets go into the flag word.
#define MERGE(bits, kept)                   \
    "        move.w  sr,d0\n"               \
    "        and.w   #$" bits ",d0\n"       \
    "        and.w   #$" kept ",(a0)\n"     \
    "        or.w    d0,(a0)\n"

TEST(KeptFlags, TranslationsTakeTheKeptFlagsFromTheFlagWord) {
    options = {};
    const row rows[] = {
        {"inc", "c", "", keeping(), "        addq.b  #1,d2\n" MERGE("0e", "fff1"), 0},
        {"dec", "a", "", keeping(), "        subq.b  #1,d7\n" MERGE("0e", "fff1"), 0},
        {"inc", "b", "", keeping(),
         "        add.w   #$100,d2\n"
         "        move.w  d2,d1\n"
         "        and.w   #$ff00,d1\n" MERGE("0e", "fff1"), 0},
        {"dec", "(ix+3)", "", keeping(),
         "        __ADDR  5\n"
         "        subq.b  #1,3(a5)\n" MERGE("0e", "fff1"), 0},
        {"rlca", "", "", keeping(), "        rol.b   #1,d7\n" MERGE("13", "ffec"), 0},
        {"rra", "", "", keeping(),
         "        move.w  (a0),d0\n"
         "        lsr.w   #1,d0\n"
         "        roxr.b  #1,d7\n" MERGE("13", "ffec"), 0},
        {"bit", "7", "h", keeping(), "        btst    #8+7,d4\n" MERGE("04", "fffb"), 0},
        {"bit", "0", "(hl)", keeping(),
         "        __ADDR  4\n"
         "        btst    #0,(a4)\n" MERGE("04", "fffb"), 0},
    };
    check_rows(rows);
}

}  // namespace
}  // namespace zedmorph
