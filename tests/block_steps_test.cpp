// ldi, ldd, cpi, cpd, cpir, cpdr, rld and rrd: (instruction, analysis
// fields, expected lines, result).
#include <gtest/gtest.h>

#include "codegen/families.h"
#include "core/options.h"
#include "support/translation_table.h"

namespace zedmorph {
namespace {

using test::check_rows;
using test::pair_state;
using test::saving;
using row = test::translation_row;

// N and Z of the compare into the flag word; X, V and C stay.
#define MERGE_SIGN_ZERO                 \
    "        and.w   #$0c,d0\n"         \
    "        and.w   #$fff3,(a0)\n"     \
    "        or.w    d0,(a0)\n"

// ldi and ldd copy one byte from (hl) to (de), step both pairs and count bc down; ldi steps the
// address registers by postincrement, ldd by separate subq after the move. A pair given as valid
// keeps its __ADDR only as a comment. cpi and cpd merge flags only when saving or when the last
// value of pair_state asks for it.
TEST(BlockSteps, LoadsAndCompares) {
    // Resets every option to its default so that settings left by another test cannot change the
    // expected lines.
    options = {};
    const row rows[] = {
        {"ldi", "", "", {},
         "        __ADDR  4\n"
         "        __ADDR  3\n"
         "        move.b  (a4)+,(a3)+\n"
         "        addq.w  #1,d4\n"
         "        addq.w  #1,d3\n"
         "        subq.w  #1,d2\n", 0},
        {"LDD", "", "", pair_state(3, PAIR_ADDR_VALID),
         "        __ADDR  4\n"
         "        ;__ADDR 3\n"
         "        move.b  (a4),(a3)\n"
         "        subq.w  #1,a4\n"
         "        subq.w  #1,a3\n"
         "        subq.w  #1,d4\n"
         "        subq.w  #1,d3\n"
         "        subq.w  #1,d2\n", 0},
        {"cpi", "", "", {},
         "        __ADDR  4\n"
         "        addq.w  #1,d4\n"
         "        subq.w  #1,d2\n"
         "        cmp.b   (a4)+,d7\n", 0},
        {"cpi", "", "", saving(),
         "        __ADDR  4\n"
         "        addq.w  #1,d4\n"
         "        subq.w  #1,d2\n"
         "        cmp.b   (a4)+,d7\n"
         "        move.w  sr,d0\n" MERGE_SIGN_ZERO, 0},
        {"cpd", "", "", pair_state(4, PAIR_ADDR_VALID, 1),
         "        ;__ADDR 4\n"
         "        subq.w  #1,d4\n"
         "        subq.w  #1,d2\n"
         "        cmp.b   (a4),d7\n"
         "        subq.w  #1,a4\n"
         "        move.w  sr,d0\n" MERGE_SIGN_ZERO, 0},
    };
    check_rows(rows);
}

TEST(BlockSteps, RepeatedCompares) {
    options = {};
    // The labels of a repeated compare are numbered from this counter, two per instruction: cpir
    // takes NC__3 and NC__4, cpdr NC__5 and NC__6.
    nc_label_counter = 3;
    // Each loop leaves when bc reaches zero (beq after subq on d2), or when bit 2 of the saved sr,
    // the 68000 Z flag, shows a match; otherwise it branches back to its first label.
    const row rows[] = {
        {"cpir", "", "", saving(),
         "        __ADDR  4\n"
         "NC__3:\n"
         "        addq.w  #1,d4\n"
         "        cmp.b   (a4)+,d7\n"
         "        move.w  sr,d0\n"
         "        subq.w  #1,d2\n"
         "        beq     NC__4\n"
         "        btst    #2,d0\n"
         "        beq     NC__3\n"
         "NC__4:\n" MERGE_SIGN_ZERO, 0},
        {"cpdr", "", "", pair_state(4, PAIR_ADDR_CARRIED),
         "        ;__ADDR 4\n"
         "NC__5:\n"
         "        subq.w  #1,d4\n"
         "        cmp.b   (a4),d7\n"
         "        subq.w  #1,a4\n"
         "        move.w  sr,d0\n"
         "        subq.w  #1,d2\n"
         "        beq     NC__6\n"
         "        btst    #2,d0\n"
         "        beq     NC__5\n"
         "NC__6:\n", 0},
    };
    check_rows(rows);
    // Two instructions with two labels each: 3 + 2 × 2 = 7.
    EXPECT_EQ(7, nc_label_counter);
    // Puts the counter back to zero for the tests that follow.
    nc_label_counter = 0;
}

// rld with A = $34 and (hl) = $12 makes $120, ORs in 4 for $124, stores $24 and moves the $01
// above it into A, giving $31. rrd with the same values builds $3412, stores $341's low byte $41
// and puts the old low digit 2 into A, giving $32.
TEST(BlockSteps, DigitRotates) {
    options = {};
    const row rows[] = {
        {"rld", "", "", saving(),
         "        __ADDR  4\n"
         "        moveq   #0,d0\n"
         "        move.b  (a4),d0\n"
         "        lsl.w   #4,d0\n"
         "        move.b  d7,d1\n"
         "        and.b   #$0f,d1\n"
         "        or.b    d1,d0\n"
         "        move.b  d0,(a4)\n"
         "        lsr.w   #8,d0\n"
         "        and.b   #$f0,d7\n"
         "        or.b    d0,d7\n"
         "        move.w  sr,d0\n" MERGE_SIGN_ZERO, 0},
        {"rrd", "", "", pair_state(4, PAIR_ADDR_VALID),
         "        ;__ADDR 4\n"
         "        move.b  d7,d0\n"
         "        lsl.w   #8,d0\n"
         "        move.b  (a4),d0\n"
         "        move.b  d0,d1\n"
         "        lsr.w   #4,d0\n"
         "        move.b  d0,(a4)\n"
         "        move.b  d1,d0\n"
         "        and.b   #$0f,d0\n"
         "        and.b   #$f0,d7\n"
         "        or.b    d0,d7\n", 0},
    };
    check_rows(rows);
}

}  // namespace
}  // namespace zedmorph
