// exx, ex af,af', rst, reti and im: (instruction, analysis fields, expected
// lines, result).
#include <gtest/gtest.h>

#include "core/options.h"
#include "support/translation_table.h"

namespace zedmorph {
namespace {

using test::check_rows;
using test::saving;
using row = test::translation_row;

// exx swaps each of d2, d3 and d4 with the word at 2, 4 and 6 off a1, going through d0. ex af,af'
// first builds A:F in d1 (A from d7 shifted into the high byte, F from 1(a0)), swaps it with 8(a1)
// and splits the old word back. Rows whose last field is 1, ex af,af without the prime and ex
// (sp),hl, expect no lines.
TEST(ShadowRegisters, ExchangeWithTheScratchBlock) {
    // Clears options so that a setting left by an earlier test cannot change the expected lines.
    options = {};
    const row rows[] = {
        {"exx", "", "", {},
         "        move.w  2(a1),d0\n"
         "        move.w  d2,2(a1)\n"
         "        move.w  d0,d2\n"
         "        move.w  4(a1),d0\n"
         "        move.w  d3,4(a1)\n"
         "        move.w  d0,d3\n"
         "        move.w  6(a1),d0\n"
         "        move.w  d4,6(a1)\n"
         "        move.w  d0,d4\n", 0},
        // A:F as push af forms it, exchanged with the word at 8(a1).
        {"EX", "AF", "AF'", saving(),
         "        move.b  d7,d1\n"
         "        lsl.w   #8,d1\n"
         "        move.b  1(a0),d1\n"
         "        move.w  8(a1),d0\n"
         "        move.w  d1,8(a1)\n"
         "        move.b  d0,1(a0)\n"
         "        lsr.w   #8,d0\n"
         "        move.b  d0,d7\n", 0},
        {"ex", "af", "af", {}, "", 1},
        {"ex", "(sp)", "hl", {}, "", 1},
    };
    check_rows(rows);
}

// rst passes its operand to __RST exactly as written, in any number form; rst with no operand
// gives no lines and result 1; im gives no lines for either mode.
TEST(Restarts, RstRetiIm) {
    options = {};
    const row rows[] = {
        {"rst", "10h", "", {}, "        __RST   10h\n", 0},
        {"RST", "$38", "", {}, "        __RST   $38\n", 0},
        {"rst", "", "", {}, "", 1},
        {"reti", "", "", {}, "        rts\n", 0},
        {"im", "1", "", {}, "", 0},
        {"IM", "2", "", {}, "", 0},
    };
    check_rows(rows);
    // With exs set, reti gives __RTS in place of rts, so it is checked on its own after the plain
    // table.
    options.exs = 1;
    check_rows({{"reti", "", "", {}, "        __RTS\n", 0}});
    // Resets options so that exs does not reach later tests.
    options = {};
}

}  // namespace
}  // namespace zedmorph
