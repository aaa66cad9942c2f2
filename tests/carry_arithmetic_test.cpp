// adc and sbc: (instruction, analysis fields, expected lines, result).
#include <gtest/gtest.h>

#include "core/options.h"
#include "support/translation_table.h"

namespace zedmorph {
namespace {

using test::check_rows;
using test::pair_state;
using test::saving;
using row = test::translation_row;

// The saved carry goes into X and C, Z is set for addx/subx to clear.
#define CARRY_IN                       \
    "        move.w  (a0),d0\n"        \
    "        lsr.w   #1,d0\n"          \
    "        ori.b   #4,ccr\n"

TEST(CarryArithmetic, OfTheAccumulator) {
    options = {};
    const row rows[] = {
        {"adc", "a", "c", saving(), CARRY_IN "        addx.b  d2,d7\n        move.w  sr,(a0)\n", 0},
        {"ADC", "A", "a", {}, CARRY_IN "        addx.b  d7,d7\n", 0},
        {"adc", "a", "b", {},
         "        move.w  d2,(a1)\n"
         "        move.b  (a1),d1\n" CARRY_IN "        addx.b  d1,d7\n", 0},
        // The immediate comes first, where self-modifying code patches it.
        {"adc", "a", "5", saving(),
         "        move.b  #5,d1\n" CARRY_IN "        addx.b  d1,d7\n        move.w  sr,(a0)\n", 0},
        {"sbc", "a", "(hl)", {},
         "        __ADDR  4\n"
         "        move.b  (a4),d1\n" CARRY_IN "        subx.b  d1,d7\n", 0},
        {"sbc", "a", "(ix-2)", pair_state(5, PAIR_ADDR_VALID),
         "        ;__ADDR 5\n"
         "        move.b  -2(a5),d1\n" CARRY_IN "        subx.b  d1,d7\n", 0},
        // The one-operand form names the source alone.
        {"sbc", "e", "", {}, CARRY_IN "        subx.b  d3,d7\n", 0},
        {"adc", "a", "(1234h)", {}, "", 1},
        {"adc", "a", "", {}, CARRY_IN "        addx.b  d7,d7\n", 0},
    };
    check_rows(rows);
}

TEST(CarryArithmetic, OfHl) {
    options = {};
    const row rows[] = {
        {"sbc", "hl", "de", saving(), CARRY_IN "        subx.w  d3,d4\n        move.w  sr,(a0)\n", 0},
        {"adc", "hl", "bc", {}, CARRY_IN "        addx.w  d2,d4\n", 0},
        {"ADC", "HL", "HL", {}, CARRY_IN "        addx.w  d4,d4\n", 0},
        {"sbc", "hl", "sp", {}, "", 1},
        {"adc", "ix", "bc", {}, "", 1},
        {"sbc", "hl", "5", {}, "", 1},
    };
    check_rows(rows);
}

}  // namespace
}  // namespace zedmorph
