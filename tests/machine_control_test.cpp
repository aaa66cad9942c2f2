// halt, ei, di, ex, nop, the block moves, in, out, push and pop, each
// translated alone. Expected lines are written out in full: every blank counts.
#include <gtest/gtest.h>

#include "core/options.h"
#include "support/translation_table.h"
#include "support/fresh_run.h"

namespace zedmorph {
namespace {

using MachineControl = test::fresh_run;

using test::translate;

// One translation check holds the instruction with up to two operands, the turbo setting, the
// exact text expected and the result check_row must see. Every row expecting 1 also expects empty
// text.
struct case_row {
    const char* mnemonic;
    const char* operand1;
    const char* operand2;
    int turbo;
    const char* expected;
    int result;
};

void check(const case_row& row) {
    // options is global, so each row sets turbo itself; otherwise a row would inherit the setting
    // of the row before it.
    options.turbo = row.turbo;
    // save_flags set throughout: none of these families writes a flag save.
    test::check_row({row.mnemonic, row.operand1, row.operand2, {1, 0, {}}, row.expected, row.result});
}

// Case does not matter. ei and di give no line, and halt calls ti85lib2@0001, or ti85lib3@0001
// with turbo 1. Only ex de,hl is accepted, as exg d3,d4; the reversed order, (sp) and af,bc are
// refused. ldir with operands x and y still gives __LDIR.
TEST_F(MachineControl, InterruptsHaltExchangeNopBlockMoves) {
    const case_row rows[] = {
        {"ei", "", "", 0, "", 0},
        {"DI", "", "", 0, "", 0},
        {"halt", "", "", 0, "        jsr     ti85lib2@0001\n", 0},
        {"HALT", "", "", 1, "        jsr     ti85lib3@0001\n", 0},
        {"ex", "de", "hl", 0, "        exg     d3,d4\n", 0},
        {"EX", "DE", "HL", 0, "        exg     d3,d4\n", 0},
        {"ex", "hl", "de", 0, "", 1},
        {"ex", "(sp)", "hl", 0, "", 1},
        {"nop", "", "", 0, "        nop\n", 0},
        {"ldir", "", "", 0, "        __LDIR\n", 0},
        {"LdDr", "", "", 0, "        __LDDR\n", 0},
        {"ldir", "x", "y", 1, "        __LDIR\n", 0},
        {"daa", "", "", 0, "", 1},
        {"ex", "af", "bc", 0, "", 1},
    };
    for (const case_row& row : rows) check(row);
}

// The port goes into d1, as an immediate or as d2, before the call to @0008. Reading into a needs
// nothing more. For another register, d7 is pushed, the value is taken from d7, and the old d7 is
// popped. e takes a plain move.b into d3, while b and ixh are high bytes, so the value is shifted
// up 8 and or-ed into the pair after masking it to its low byte. An immediate port is accepted
// only with a.
TEST_F(MachineControl, PortInput) {
    const case_row rows[] = {
        {"in", "a", "(254)", 0,
         "        move.b  #254,d1\n"
         "        jsr     ti85lib2@0008\n",
         0},
        {"IN", "A", "(1)", 1,
         "        move.b  #1,d1\n"
         "        jsr     ti85lib3@0008\n",
         0},
        // The port in register C is the low byte of d2, not a symbol c.
        {"in", "a", "(c)", 0,
         "        move.b  d2,d1\n"
         "        jsr     ti85lib2@0008\n",
         0},
        {"in", "A", "(C)", 1,
         "        move.b  d2,d1\n"
         "        jsr     ti85lib3@0008\n",
         0},
        {"in", "b", "(c)", 0,
         "        move.w  d7,-(sp)\n"
         "        move.b  d2,d1\n"
         "        jsr     ti85lib2@0008\n"
         "        move.b d7,d1\n"
         "        asl.w   #8,d1\n"
         "        and.w   #$ff,d2\n"
         "        or.w    d1,d2\n"
         "        move.w  (sp)+,d7\n",
         0},
        {"in", "e", "(C)", 1,
         "        move.w  d7,-(sp)\n"
         "        move.b  d2,d1\n"
         "        jsr     ti85lib3@0008\n"
         "        move.b  d7,d3\n"
         "        move.w  (sp)+,d7\n",
         0},
        {"in", "ixh", "(c)", 0,
         "        move.w  d7,-(sp)\n"
         "        move.b  d2,d1\n"
         "        jsr     ti85lib2@0008\n"
         "        move.b d7,d1\n"
         "        asl.w   #8,d1\n"
         "        and.w   #$ff,d5\n"
         "        or.w    d1,d5\n"
         "        move.w  (sp)+,d7\n",
         0},
        {"in", "b", "(5)", 0, "", 1},
        {"in", "a", "5", 0, "", 1},
        {"in", "hl", "(c)", 0, "", 1},
    };
    for (const case_row& row : rows) check(row);
}

// Output mirrors input through @0007, but only a may be written, and only to an immediate port or
// (c).
TEST_F(MachineControl, PortOutput) {
    const case_row rows[] = {
        {"out", "(254)", "a", 0,
         "        move.b  #254,d1\n"
         "        jsr     ti85lib2@0007\n",
         0},
        {"OUT", "(7)", "A", 1,
         "        move.b  #7,d1\n"
         "        jsr     ti85lib3@0007\n",
         0},
        {"out", "(c)", "a", 0,
         "        move.b  d2,d1\n"
         "        jsr     ti85lib2@0007\n",
         0},
        {"out", "(C)", "a", 1,
         "        move.b  d2,d1\n"
         "        jsr     ti85lib3@0007\n",
         0},
        {"out", "(c)", "b", 0, "", 1},
        {"out", "(hl)", "a", 0, "", 1},
    };
    for (const case_row& row : rows) check(row);
}

// bc, de, hl, ix and iy live whole in d2 to d6 and move as one word. af is built in d1 from d7 as
// the high byte and the byte at 1(a0) as the low one, and pop af undoes this in reverse. sp, a
// number and a single register are refused.
TEST_F(MachineControl, PushAndPop) {
    const case_row rows[] = {
        {"push", "bc", "", 0, "        move.w  d2,-(sp)\n", 0},
        {"push", "DE", "", 0, "        move.w  d3,-(sp)\n", 0},
        {"push", "hl", "", 0, "        move.w  d4,-(sp)\n", 0},
        {"PUSH", "ix", "", 0, "        move.w  d5,-(sp)\n", 0},
        {"push", "iy", "", 0, "        move.w  d6,-(sp)\n", 0},
        {"push", "af", "", 0,
         "        move.b  d7,d1\n"
         "        lsl.w   #8,d1\n"
         "        move.b  1(a0),d1\n"
         "        move.w  d1,-(sp)\n",
         0},
        {"push", "sp", "", 0, "", 1},
        {"push", "1234", "", 0, "", 1},
        {"push", "a", "", 0, "", 1},
        {"pop", "bc", "", 0, "        move.w  (sp)+,d2\n", 0},
        {"POP", "Iy", "", 0, "        move.w  (sp)+,d6\n", 0},
        {"pop", "AF", "", 0,
         "        move.w  (sp)+,d1\n"
         "        move.b  d1,1(a0)\n"
         "        lsr.w   #8,d1\n"
         "        move.b  d1,d7\n",
         0},
        {"pop", "sp", "", 0, "", 1},
        {"pop", "(hl)", "", 0, "", 1},
    };
    for (const case_row& row : rows) check(row);
}

}  // namespace
}  // namespace zedmorph
