// Under fast, where the 68000 extend bit still holds the Z80 carry: the
// instructions that read the carry through X take it from there, and the
// flag word stops being read for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_program.h"
#include "core/options.h"
#include "driver/driver.h"
#include "support/fresh_run.h"
#include "support/translation_table.h"
#include "z80/instruction.h"

namespace zedmorph {
namespace {

using test::build_program;
using test::instructions_of;

struct extend_case {
    std::vector<std::string> program;
    std::string carry_in_extend;  // of each instruction in order
    std::string save_flags;  // whether the flags after it may be read from the word
};

void check_case(const extend_case& c) {
    std::vector<source_item*> instructions = instructions_of(build_program(c.program));
    options.fast = 1;
    analyze_program();
    options.fast = 0;
    std::string extend;
    std::string saves;
    for (const source_item* item : instructions) {
        extend += std::to_string(item->carry_in_extend);
        saves += std::to_string(item->save_flags);
    }
    EXPECT_EQ(c.carry_in_extend, extend) << c.program.front() << " / " << c.program[1];
    EXPECT_EQ(c.save_flags, saves) << c.program.front() << " / " << c.program[1];
}

TEST(ExtendCarry, ARotateOrAdditionRightAfterACarryMakerTakesXAndTheSaveGoes) {
    const extend_case cases[] = {
        // add.w leaves the carry in X; rla overwrites every flag it reads
        {{"add hl,hl", "rla", "cp c", "ret"}, "0100", "0000"},
        {{"sla e", "rl d", "ret"}, "010", "000"},
        {{"add a,e", "ld e,a", "ld a,b", "adc a,d", "ret"}, "00010", "00000"},
        {{"sub 3", "ld hl,5", "sbc hl,de", "ret"}, "0010", "0000"},
        {{"srl b", "rr c", "rra", "ret"}, "0110", "0000"},
        // a jump that restores the codes from the word loads a saved X
        {{"add hl,hl", "jr c,x", "rla", "x:", "ret"}, "0000", "1100"},
        // cp and the logic group leave X alone; inc and dec step X with the
        // register; rlca rotates past it
        {{"cp 5", "rla", "ret"}, "000", "100"},
        {{"add a,b", "inc c", "rla", "ret"}, "0000", "1100"},
        {{"add a,b", "rlca", "rla", "ret"}, "0000", "0100"},
        {{"add hl,de", "ld a,(hl)", "rla", "ret"}, "0000", "1100"},
        // a label may be reached from anywhere
        {{"add a,b", "x:", "rla", "ret"}, "000", "100"},
        // a pointer operand's address line may compute
        {{"add a,b", "rl (hl)", "ret"}, "000", "100"},
        {{"add a,b", "adc a,(hl)", "ret"}, "000", "100"},
        // a jump that reads the codes from the ccr keeps X on its way through
        {{"sub b", "jr nz,x", "rla", "x:", "ret"}, "0010", "0000"},
        // ld a,r makes its random byte in the include file
        {{"add a,b", "ld a,r", "rla", "ret"}, "0000", "1100"},
    };
    for (const extend_case& c : cases) check_case(c);
}

TEST(ExtendCarry, WithoutFastNothingIsTakenFromX) {
    std::vector<source_item*> instructions =
        instructions_of(build_program({"add hl,hl", "rla", "ret"}));
    analyze_program();
    EXPECT_EQ(0, instructions[1]->carry_in_extend);
    EXPECT_EQ(1, instructions[0]->save_flags);
}

TEST(ExtendCarry, AHighHalfStepLeavesItsCodesForAJumpOnZeroOrSign) {
    const extend_case cases[] = {
        {{"x:", "dec d", "jr nz,x", "ret"}, "000", "000"},
        {{"x:", "inc b", "jp m,x", "ret"}, "000", "000"},
        // the carry is not the byte's: it comes from the word
        {{"x:", "dec d", "jr c,x", "ret"}, "000", "110"},
    };
    for (const extend_case& c : cases) check_case(c);
}

class ExtendCarryForms : public test::fresh_run {
protected:
    void SetUp() override {
        fresh_run::SetUp();
        options.fast = 1;
    }
};

TEST_F(ExtendCarryForms, TheCarryIsNotLoadedWhereXHoldsIt) {
    const test::analysis_fields in_x{.carry_in_extend = 1};
    const test::analysis_fields in_x_saving{.save_flags = 1, .carry_in_extend = 1};
    const test::translation_row rows[] = {
        {"rla", "", "", in_x, "        roxl.b  #1,d7\n", 0},
        {"rr", "c", "", in_x_saving, "        roxr.b  #1,d2\n        move.w  sr,(a0)\n", 0},
        {"rr", "d", "", in_x,
         "        move.w  d3,(a1)\n"
         "        move.b  (a1),d1\n"
         "        roxr.b  #1,d1\n"
         "        move.b  d1,(a1)\n"
         "        move.w  (a1),d3\n",
         0},
        {"adc", "a", "c", in_x, "        addx.b  d2,d7\n", 0},
        {"sbc", "hl", "de", in_x_saving,
         "        ori.b   #4,ccr\n"
         "        subx.w  d3,d4\n"
         "        move.w  sr,(a0)\n",
         0},
        // without X the carry comes from the flag word as before
        {"rla", "", "", {},
         "        move.w  (a0),d0\n"
         "        lsr.w   #1,d0\n"
         "        roxl.b  #1,d7\n",
         0},
    };
    test::check_rows(rows);
}

TEST_F(ExtendCarryForms, AHighHalfStepMasksTheByteForAJumpReadingTheCcr) {
    append_instruction("dec", "d", "");
    source_item* jump = append_instruction("jr", "nz", "x");
    jump->ccr_valid_on_entry = 1;
    const std::string out = test::translate_item(*item_list.head);
    EXPECT_EQ("        sub.w   #$100,d3\n        move.w  d3,d1\n        and.w   #$ff00,d1\n", out);
    jump->ccr_valid_on_entry = 0;
    EXPECT_EQ("        sub.w   #$100,d3\n", test::translate_item(*item_list.head));
}

}  // namespace
}  // namespace zedmorph
