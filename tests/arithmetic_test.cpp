// scf, ccf, neg, cpl, add, inc and dec: (instruction, analysis fields,
// expected lines, result).
#include <gtest/gtest.h>

#include "core/options.h"
#include "support/translation_table.h"
#include "support/fresh_run.h"

namespace zedmorph {
namespace {

using Arithmetic = test::fresh_run;

using test::check_rows;
using test::pair_state;
using test::saving;
using row = test::translation_row;

TEST_F(Arithmetic, CarryFlagAndAccumulator) {
    const row rows[] = {
        // scf and ccf change the flag word itself: never a save.
        {"scf", "", "", saving(), "        or.w    #1,(a0)\n", 0},
        {"SCF", "", "", {}, "        or.w    #1,(a0)\n", 0},
        {"ccf", "", "", saving(), "        eor.w   #1,(a0)\n", 0},
        {"neg", "", "", {}, "        neg.b   d7\n", 0},
        {"neg", "", "", saving(),
         "        neg.b   d7\n"
         "        move.w  sr,(a0)\n", 0},
        // cpl keeps S, Z and C on the Z80: no save even when asked.
        {"cpl", "", "", saving(), "        not.b   d7\n", 0},
        {"CPL", "", "", {}, "        not.b   d7\n", 0},
    };
    check_rows(rows);
}

TEST_F(Arithmetic, Add) {
    const row rows[] = {
        {"add", "hl", "de", {}, "        add.w   d3,d4\n", 0},
        {"add", "ix", "ix", {}, "        add.w   d5,d5\n", 0},
        {"ADD", "IY", "BC", {}, "        add.w   d2,d6\n", 0},
        // A saved pair add carries only X and C into the flag word.
        {"add", "hl", "bc", saving(),
         "        add.w   d2,d4\n"
         "        move.w  sr,d0\n"
         "        and.w   #$11,d0\n"
         "        and.w   #$ffee,(a0)\n"
         "        or.w    d0,(a0)\n", 0},
        {"add", "a", "b", saving(),
         "        move.w  d2,(a1)\n"
         "        add.b   (a1),d7\n"
         "        move.w  sr,(a0)\n", 0},
        {"add", "a", "c", {}, "        add.b   d2,d7\n", 0},
        {"add", "a", "a", {}, "        add.b   d7,d7\n", 0},
        {"add", "A", "5", saving(),
         "        add.b   #5,d7\n"
         "        move.w  sr,(a0)\n", 0},
        {"add", "a", "label+1", {}, "        add.b   #label+1,d7\n", 0},
        {"add", "a", "(ix+4)", saving(),
         "        __ADDR  5\n"
         "        add.b   4(a5),d7\n"
         "        move.w  sr,(a0)\n", 0},
        {"add", "a", "(hl)", pair_state(4, PAIR_ADDR_VALID),
         "        ;__ADDR 4\n"
         "        add.b   (a4),d7\n", 0},
        {"add", "hl", "sp", saving(), "", 1},
        {"add", "a", "(1234h)", saving(), "", 1},
        {"add", "hl", "5", {}, "", 1},
        {"add", "(hl)", "a", {}, "", 1},
    };
    check_rows(rows);
}

TEST_F(Arithmetic, IncrementAndDecrement) {
    const row rows[] = {
        // A high half steps by 256; the and.w gives the codes of that byte.
        {"inc", "b", "", saving(),
         "        add.w   #$100,d2\n"
         "        move.w  d2,d1\n"
         "        and.w   #$ff00,d1\n"
         "        move.w  sr,(a0)\n", 0},
        {"dec", "d", "", {}, "        sub.w   #$100,d3\n", 0},
        {"DEC", "IYH", "", {}, "        sub.w   #$100,d6\n", 0},
        {"inc", "e", "", saving(),
         "        addq.b  #1,d3\n"
         "        move.w  sr,(a0)\n", 0},
        {"DEC", "A", "", {}, "        subq.b  #1,d7\n", 0},
        // A pair never saves flags; its address register follows only when
        // a later pointer use needs it.
        {"dec", "hl", "", saving(), "        subq.w  #1,d4\n", 0},
        {"dec", "hl", "", pair_state(4, PAIR_ADDR_FOLLOW),
         "        subq.w  #1,d4\n"
         "        subq.w  #1,a4\n", 0},
        {"inc", "de", "", pair_state(3, PAIR_ADDR_SET), "        addq.w  #1,d3\n", 0},
        {"inc", "bc", "", pair_state(3, PAIR_ADDR_FOLLOW), "        addq.w  #1,d2\n", 0},
        {"inc", "(hl)", "", saving(),
         "        __ADDR  4\n"
         "        addq.b  #1,(a4)\n"
         "        move.w  sr,(a0)\n", 0},
        {"dec", "(iy-3)", "", pair_state(6, PAIR_ADDR_CARRIED),
         "        ;__ADDR 6\n"
         "        subq.b  #1,-3(a6)\n", 0},
        {"inc", "sp", "", saving(), "        __INCSTACK\n", 0},
        {"dec", "SP", "", saving(), "        __DECSTACK\n", 0},
        {"inc", "5", "", {}, "", 1},
        {"dec", "(1234h)", "", {}, "", 1},
        {"inc", "af", "", {}, "", 1},
        {"inc", "", "", {}, "", 1},
    };
    check_rows(rows);
}

}  // namespace
}  // namespace zedmorph
