// The forms written under fast, translated alone; the default forms stay
// where self-modifying code may patch the instruction. Expected lines are
// written out in full: every blank counts.
#include <gtest/gtest.h>

#include "core/item_list.h"
#include "core/options.h"
#include "core/source_lines.h"
#include "support/fresh_run.h"
#include "support/translation_table.h"
#include "symbols/definitions.h"
#include "z80/instruction.h"

namespace zedmorph {
namespace {

using test::check_rows;
using test::translation_row;

class FastForms : public test::fresh_run {
protected:
    void SetUp() override {
        fresh_run::SetUp();
        options.fast = 1;
        define_label("loop");
        append_instruction("nop");
        define_label("data");
        item_append(ITEM_DB_VALUE, "1");
    }
};

TEST_F(FastForms, DjnzComparesTheWordInsteadOfMaskingACopy) {
    const translation_row rows[] = {
        {"djnz", "loop", "", {},
         "        sub.w   #$100,d2\n"
         "        cmp.w   #$100,d2\n"
         "        bcc     RA_loop\n",
         0},
    };
    check_rows(rows);
}

TEST_F(FastForms, PushAndPopOfAfGoThroughTheStackWord) {
    const translation_row rows[] = {
        {"push", "af", "", {}, "        move.w  (a0),-(sp)\n        move.b  d7,(sp)\n", 0},
        {"pop", "AF", "", {}, "        move.b  1(sp),1(a0)\n        move.b  (sp)+,d7\n", 0},
        // the other pairs have no faster form
        {"push", "bc", "", {}, "        move.w  d2,-(sp)\n", 0},
        {"pop", "hl", "", {}, "        move.w  (sp)+,d4\n", 0},
    };
    check_rows(rows);
}

TEST_F(FastForms, WordsAtOddAbsoluteAddressesGoThroughTheStack) {
    const translation_row rows[] = {
        {"ld", "hl", "(data+1)", {},
         "        move.b  RA_data+2(pc),-(sp)\n"
         "        move.w  (sp)+,d4\n"
         "        move.b  RA_data+1(pc),d4\n",
         0},
        {"ld", "(data+1)", "de", {},
         "        move.w  d3,-(sp)\n"
         "        move.b  (sp)+,RA_data+2-_comment+$2000(a0)\n"
         "        move.b  d3,RA_data+1-_comment+$2000(a0)\n",
         0},
        {"ld", "bc", "(1235h)", {},
         "        move.b  1+((1235h-$7000)&$7FFF)(a0),-(sp)\n"
         "        move.w  (sp)+,d2\n"
         "        move.b  ((1235h-$7000)&$7FFF)(a0),d2\n",
         0},
        // a store at an even constant address keeps the stack form, the
        // cheaper one in the a0 window
        {"ld", "(1234h)", "ix", {},
         "        move.w  d5,-(sp)\n"
         "        move.b  (sp)+,1+((1234h-$7000)&$7FFF)(a0)\n"
         "        move.b  d5,((1234h-$7000)&$7FFF)(a0)\n",
         0},
    };
    check_rows(rows);
}

// The label data follows an instruction, so its byte is at an even address;
// the word read whole (relative to the pc, as every read of the program's
// own bytes) holds the Z80's low byte on top.
TEST_F(FastForms, WordsAtEvenAbsoluteAddressesMoveWholeAndTurn) {
    const translation_row rows[] = {
        {"ld", "hl", "(data)", {},
         "        move.w  RA_data(pc),d4\n"
         "        ror.w   #8,d4\n",
         0},
        {"ld", "iy", "(data+2)", {},
         "        move.w  RA_data+2(pc),d6\n"
         "        ror.w   #8,d6\n",
         0},
        // a store to a label is written relative to a0, where the stack
        // form is the cheaper one
        {"ld", "(data)", "de", {},
         "        move.w  d3,-(sp)\n"
         "        move.b  (sp)+,RA_data+1-_comment+$2000(a0)\n"
         "        move.b  d3,RA_data-_comment+$2000(a0)\n",
         0},
        {"ld", "bc", "(1234h)", {},
         "        move.w  ((1234h-$7000)&$7FFF)(a0),d2\n"
         "        ror.w   #8,d2\n",
         0},
    };
    check_rows(rows);
}

// After an odd number of data bytes the label is at an odd address, after
// an even number at an even one.
TEST_F(FastForms, TheParityOfALabelFollowsTheDataBytesBeforeIt) {
    define_label("odd");
    item_append(ITEM_DB_VALUE, "2");
    define_label("even");
    item_append(ITEM_DB_VALUE, "3");
    const translation_row rows[] = {
        {"ld", "hl", "(odd)", {},
         "        move.b  RA_odd+1(pc),-(sp)\n"
         "        move.w  (sp)+,d4\n"
         "        move.b  RA_odd(pc),d4\n",
         0},
        {"ld", "hl", "(even)", {},
         "        move.w  RA_even(pc),d4\n"
         "        ror.w   #8,d4\n",
         0},
    };
    check_rows(rows);
}

// The look back from a label for the instruction before it counts source
// lines as well as items; past 64 it gives the parity up, and the byte form
// stays.
TEST_F(FastForms, TheLookBackForALabelsParityCountsSourceLines) {
    append_instruction("nop");
    for (int i = 0; i < 63; ++i) source_lines.append("", current_origin);
    define_label("near");
    append_instruction("nop");
    for (int i = 0; i < 64; ++i) source_lines.append("", current_origin);
    define_label("far");
    const translation_row rows[] = {
        {"ld", "hl", "(near)", {},
         "        move.w  RA_near(pc),d4\n"
         "        ror.w   #8,d4\n",
         0},
        {"ld", "hl", "(far)", {},
         "        move.b  RA_far+1(pc),-(sp)\n"
         "        move.w  (sp)+,d4\n"
         "        move.b  RA_far(pc),d4\n",
         0},
    };
    check_rows(rows);
}

// With turbo a label is reached through a0 too: the load moves the word
// whole, the store keeps the stack form, cheaper relative to a0.
TEST_F(FastForms, WithTurboWordsAtEvenLabelsAreReachedThroughA0) {
    options.turbo = 1;
    const translation_row rows[] = {
        {"ld", "hl", "(data)", {},
         "        move.w  data+0-$10000(a0),d4\n"
         "        ror.w   #8,d4\n",
         0},
        {"ld", "(data)", "bc", {},
         "        move.w  d2,-(sp)\n"
         "        move.b  (sp)+,1+data+0-$10000(a0)\n"
         "        move.b  d2,data+0-$10000(a0)\n",
         0},
        {"ld", "de", "(data+1)", {},
         "        move.b  1+data+1+0-$10000(a0),-(sp)\n"
         "        move.w  (sp)+,d3\n"
         "        move.b  data+1+0-$10000(a0),d3\n",
         0},
    };
    check_rows(rows);
}

TEST_F(FastForms, AByteFromMemoryGoesIntoAHighHalfThroughTheScratchCell) {
    const translation_row rows[] = {
        {"ld", "d", "(ix+5)", {},
         "        __ADDR  5\n"
         "        move.w  d3,(a1)\n"
         "        move.b  5(a5),(a1)\n"
         "        move.w  (a1),d3\n",
         0},
        {"ld", "h", "(data)", {},
         "        move.w  d4,(a1)\n"
         "        move.b  RA_data(pc),(a1)\n"
         "        move.w  (a1),d4\n",
         0},
        // an immediate already has a short form
        {"ld", "b", "5", {}, "        and.w   #$ff,d2\n        or.w    #(5)<<8,d2\n", 0},
    };
    check_rows(rows);
}

TEST_F(FastForms, AnAddOfAPairMovesTheAddressRegisterThatFollowsIt) {
    const translation_row rows[] = {
        {"add", "hl", "de", test::pair_state(4, PAIR_ADDR_FOLLOW),
         "        add.w   d3,d4\n"
         "        adda.w  d3,a4\n",
         0},
        {"add", "ix", "bc", test::pair_state(5, PAIR_ADDR_SET), "        add.w   d2,d5\n", 0},
    };
    check_rows(rows);
}

TEST_F(FastForms, ZIsSetUpForAddxAndSubxOnlyWhereItIsRead) {
    const translation_row rows[] = {
        {"adc", "a", "c", {}, "        move.w  (a0),d0\n        lsr.w   #1,d0\n        addx.b  d2,d7\n", 0},
        {"sbc", "hl", "de", {}, "        move.w  (a0),d0\n        lsr.w   #1,d0\n        subx.w  d3,d4\n", 0},
        {"adc", "a", "c", test::saving(),
         "        move.w  (a0),d0\n"
         "        lsr.w   #1,d0\n"
         "        ori.b   #4,ccr\n"
         "        addx.b  d2,d7\n"
         "        move.w  sr,(a0)\n",
         0},
    };
    check_rows(rows);
}

TEST_F(FastForms, ZIsSetUpForAJumpRightAfterThatReadsTheCcr) {
    source_item* sbc = append_instruction("sbc", "hl", "de");
    item_append(ITEM_COMMENT, "; a comment between");
    source_item* jump = append_instruction("jr", "z", "loop");
    jump->ccr_valid_on_entry = 1;
    EXPECT_EQ("        move.w  (a0),d0\n"
              "        lsr.w   #1,d0\n"
              "        ori.b   #4,ccr\n"
              "        subx.w  d3,d4\n",
              test::translate_item(*sbc));
}

TEST_F(FastForms, APatchedInstructionKeepsTheDefaultForm) {
    const translation_row rows[] = {
        // Without turbo a patched address stays a Z80 address, placed at
        // run time.
        {"ld", "hl", "(data)", test::patched(),
         "        move.w  #data+0,d1\n"
         "        add.w   #$1000,d1\n"
         "        and.w   #$7FFF,d1\n"
         "        move.b  1+0(a0,d1.w),d4\n"
         "        asl.w   #8,d4\n"
         "        move.b  0(a0,d1.w),d4\n",
         0},
    };
    check_rows(rows);
}

TEST_F(FastForms, UnderSmc1MemoryOperandsKeepTheDefaultForms) {
    options.smc1 = 1;
    const translation_row rows[] = {
        {"ld", "(data)", "hl", {},
         "        move.w  d4,d0\n"
         "        lsr.w   #8,d0\n"
         "        move.b  d4,_comment-$9000+data+0\n"
         "        move.b  d0,1+_comment-$9000+data+0\n",
         0},
        {"push", "af", "", {},
         "        move.b  d7,d1\n"
         "        lsl.w   #8,d1\n"
         "        move.b  1(a0),d1\n"
         "        move.w  d1,-(sp)\n",
         0},
    };
    check_rows(rows);
}

TEST_F(FastForms, ShiftsOfAHighHalfWorkOnTheWordWithItsLowByteCleared) {
    const test::analysis_fields in_x{.carry_in_extend = 1};
    const translation_row rows[] = {
        {"sla", "d", "", test::saving(),
         "        move.b  d3,d1\n"
         "        clr.b   d3\n"
         "        add.w   d3,d3\n"
         "        move.w  sr,(a0)\n"
         "        move.b  d1,d3\n",
         0},
        {"rl", "b", "", in_x,
         "        move.b  d2,d1\n"
         "        clr.b   d2\n"
         "        roxr.b  #1,d2\n"
         "        roxl.w  #1,d2\n"
         "        move.b  d1,d2\n",
         0},
        {"rl", "h", "", test::saving(),
         "        move.w  (a0),d0\n"
         "        lsr.w   #1,d0\n"
         "        move.b  d4,d1\n"
         "        clr.b   d4\n"
         "        roxr.b  #1,d4\n"
         "        roxl.w  #1,d4\n"
         "        move.w  sr,(a0)\n"
         "        move.b  d1,d4\n",
         0},
        // the low halves and the other shifts keep their forms
        {"sla", "e", "", {}, "        add.b   d3,d3\n", 0},
        {"srl", "d", "", {},
         "        move.w  d3,(a1)\n"
         "        move.b  (a1),d1\n"
         "        lsr.b   #1,d1\n"
         "        move.b  d1,(a1)\n"
         "        move.w  (a1),d3\n",
         0},
    };
    check_rows(rows);
}

}  // namespace
}  // namespace zedmorph
