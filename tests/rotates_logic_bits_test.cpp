// Rotates and shifts, the logic and compare group, bit/set/res:
// (instruction, analysis fields, expected lines, result).
#include <gtest/gtest.h>

#include "support/translation_table.h"
#include "z80/instruction.h"

namespace zedmorph {
namespace {

using test::check_rows;
using test::pair_state;
using test::saving;
using row = test::translation_row;

// Byte-register rotates and shifts: a is d7, c, e, l, ixl and iyl are the low bytes of d2, d3, d4,
// d5 and d6 and are worked on in place, while b, h and iyh are the high bytes of d2, d4 and d6.
// The word is stored at (a1), its first byte (the high one) is loaded into d1, and the result goes
// back the same way. Rows with result 1 are refused: pair operands, absolute addresses, a missing
// operand and sll.
TEST(Rotates, ByteRegisters) {
    // Each row gives the mnemonic, the first and second operand, the analysis state, the expected
    // lines and the expected result. saving() adds "move.w sr,(a0)" after the operation that sets
    // the flags, and {} leaves it out.
    const row rows[] = {
        // rl and rr take X and C from the saved carry; a high half is worked
        // on in d1 and saved before it goes back.
        {"rl", "h", "", saving(),
         "        move.w  d4,(a1)\n"
         "        move.b  (a1),d1\n"
         "        move.w  (a0),d0\n"
         "        lsr.w   #1,d0\n"
         "        roxl.b  #1,d1\n"
         "        move.w  sr,(a0)\n"
         "        move.b  d1,(a1)\n"
         "        move.w  (a1),d4\n", 0},
        {"rr", "c", "", {},
         "        move.w  (a0),d0\n"
         "        lsr.w   #1,d0\n"
         "        roxr.b  #1,d2\n", 0},
        {"RL", "A", "", {},
         "        move.w  (a0),d0\n"
         "        lsr.w   #1,d0\n"
         "        roxl.b  #1,d7\n", 0},
        {"rlc", "a", "", saving(),
         "        rol.b   #1,d7\n"
         "        move.w  sr,(a0)\n", 0},
        {"rrc", "l", "", {}, "        ror.b   #1,d4\n", 0},
        {"sra", "e", "", {}, "        asr.b   #1,d3\n", 0},
        {"sla", "c", "", {}, "        add.b   d2,d2\n", 0},
        {"SRL", "IXL", "", {}, "        lsr.b   #1,d5\n", 0},
        {"srl", "b", "", {},
         "        move.w  d2,(a1)\n"
         "        move.b  (a1),d1\n"
         "        lsr.b   #1,d1\n"
         "        move.b  d1,(a1)\n"
         "        move.w  (a1),d2\n", 0},
        {"sla", "iyh", "", {},
         "        move.w  d6,(a1)\n"
         "        move.b  (a1),d1\n"
         "        add.b   d1,d1\n"
         "        move.b  d1,(a1)\n"
         "        move.w  (a1),d6\n", 0},
        // Only byte registers.
        // A byte in memory is worked on in d1 and written back after the save.
        {"rl", "(hl)", "", saving(),
         "        __ADDR  4\n"
         "        move.b  (a4),d1\n"
         "        move.w  (a0),d0\n"
         "        lsr.w   #1,d0\n"
         "        roxl.b  #1,d1\n"
         "        move.w  sr,(a0)\n"
         "        move.b  d1,(a4)\n", 0},
        {"srl", "(ix+1)", "", pair_state(5, PAIR_ADDR_VALID),
         "        ;__ADDR 5\n"
         "        move.b  1(a5),d1\n"
         "        lsr.b   #1,d1\n"
         "        move.b  d1,1(a5)\n", 0},
        {"SLA", "(iy-4)", "", {},
         "        __ADDR  6\n"
         "        move.b  -4(a6),d1\n"
         "        add.b   d1,d1\n"
         "        move.b  d1,-4(a6)\n", 0},
        {"rrc", "(bc)", "", saving(),
         "        __ADDR  2\n"
         "        move.b  (a2),d1\n"
         "        ror.b   #1,d1\n"
         "        move.w  sr,(a0)\n"
         "        move.b  d1,(a2)\n", 0},
        {"rl", "bc", "", {}, "", 1},
        {"srl", "(1234h)", "", {}, "", 1},
        {"rr", "hl", "", {}, "", 1},
        {"rlc", "", "", {}, "", 1},
        {"sll", "a", "", {}, "", 1},
    };
    // All rows of the table are checked together, so a failure names the row by its text rather
    // than stopping at the first.
    check_rows(rows);
}

// rlca, rrca, rla and rra give the same lines as rlc, rrc, rl and rr on d7. rla and rra first move
// the saved carry from bit 0 of (a0) into X with lsr.w #1, so that roxl or roxr rotates it in.
TEST(Rotates, AccumulatorFormsAreTheRotatesOfA) {
    const row rows[] = {
        {"rlca", "", "", {}, "        rol.b   #1,d7\n", 0},
        {"RRCA", "", "", saving(),
         "        ror.b   #1,d7\n"
         "        move.w  sr,(a0)\n", 0},
        {"rla", "", "", saving(),
         "        move.w  (a0),d0\n"
         "        lsr.w   #1,d0\n"
         "        roxl.b  #1,d7\n"
         "        move.w  sr,(a0)\n", 0},
        {"rra", "", "", {},
         "        move.w  (a0),d0\n"
         "        lsr.w   #1,d0\n"
         "        roxr.b  #1,d7\n", 0},
    };
    check_rows(rows);
}

// One-operand logic and compare on a. High bytes reach the operation through (a1), memory operands
// through the address register that __ADDR n loads, and a state that already has the address turns
// that line into the comment ";__ADDR n". In the two PAIR_ADDR_CARRIED rows with a third argument
// of 1, the flags are saved as well, as with saving().
TEST(Logic, OneOperandForms) {
    const row rows[] = {
        {"and", "b", "", saving(),
         "        move.w  d2,(a1)\n"
         "        and.b   (a1),d7\n"
         "        move.w  sr,(a0)\n", 0},
        {"or", "c", "", {}, "        or.b   d2,d7\n", 0},
        {"or", "a", "", {}, "        or.b   d7,d7\n", 0},
        {"xor", "a", "", saving(),
         "        eor.b   d7,d7\n"
         "        move.w  sr,(a0)\n", 0},
        {"xor", "l", "", {}, "        eor.b   d4,d7\n", 0},
        // eor takes only a data register as its source.
        {"xor", "h", "", saving(),
         "        move.w  d4,(a1)\n"
         "        move.b  (a1),d1\n"
         "        eor.b   d1,d7\n"
         "        move.w  sr,(a0)\n", 0},
        {"sub", "d", "", {},
         "        move.w  d3,(a1)\n"
         "        sub.b   (a1),d7\n", 0},
        {"cp", "ixl", "", {}, "        cmp.b   d5,d7\n", 0},
        // The operation keeps the source's case, except cmp and eor.
        {"CP", "10", "", {}, "        cmp.b   #10,d7\n", 0},
        {"AND", "10", "", {}, "        AND.b   #10,d7\n", 0},
        {"Sub", "5", "", {}, "        Sub.b   #5,d7\n", 0},
        {"XOR", "$0F", "", {}, "        eor.b   #$0F,d7\n", 0},
        {"cp", "(hl)", "", saving(),
         "        __ADDR  4\n"
         "        cmp.b   (a4),d7\n"
         "        move.w  sr,(a0)\n", 0},
        {"sub", "(ix+2)", "", pair_state(5, PAIR_ADDR_VALID),
         "        ;__ADDR 5\n"
         "        sub.b   2(a5),d7\n", 0},
        {"xor", "(hl)", "", {},
         "        __ADDR  4\n"
         "        move.b  (a4),d1\n"
         "        eor.b   d1,d7\n", 0},
        {"xor", "(iy-1)", "", pair_state(6, PAIR_ADDR_CARRIED, 1),
         "        ;__ADDR 6\n"
         "        move.b  -1(a6),d1\n"
         "        eor.b   d1,d7\n"
         "        move.w  sr,(a0)\n", 0},
        {"and", "(1234h)", "", {}, "", 1},
        {"or", "hl", "", {}, "", 1},
        {"cp", "", "", {}, "", 1},
    };
    // The last three rows must give result 1 and no lines: an absolute address, a register pair
    // and an empty operand.
    check_rows(rows);
}

// When the first operand is a (in either case), the second is the source. For any other first
// operand the second is ignored, so "sub b,5" is the same as "sub b" and "cp 5,b" is the same as
// "cp 5".
TEST(Logic, TwoOperandFormsWithATakeTheSecondAsSource) {
    const row rows[] = {
        {"sub", "a", "8", saving(),
         "        sub.b   #8,d7\n"
         "        move.w  sr,(a0)\n", 0},
        {"cp", "A", "(hl)", {},
         "        __ADDR  4\n"
         "        cmp.b   (a4),d7\n", 0},
        {"and", "a", "b", {},
         "        move.w  d2,(a1)\n"
         "        and.b   (a1),d7\n", 0},
        {"xor", "a", "c", {}, "        eor.b   d2,d7\n", 0},
        {"xor", "a", "(ix+3)", {},
         "        __ADDR  5\n"
         "        move.b  3(a5),d1\n"
         "        eor.b   d1,d7\n", 0},
        {"or", "a", "a", {}, "        or.b   d7,d7\n", 0},
        {"sub", "a", "(1234h)", {}, "", 1},
        // A first operand other than a keeps the one-operand reading.
        {"sub", "b", "5", {},
         "        move.w  d2,(a1)\n"
         "        sub.b   (a1),d7\n", 0},
        {"cp", "5", "b", {}, "        cmp.b   #5,d7\n", 0},
    };
    // The mixed-case "A" in the cp row shows that the first operand is matched without regard to
    // case.
    check_rows(rows);
}

// A bit of a high byte is numbered 8 higher, because that byte sits in bits 8 to 15 of the data
// register. For example, bit 3 of b becomes "btst #8+3,d2". set and res produce no flag save even
// under saving(), while bit does.
TEST(Bits, TestSetAndReset) {
    const row rows[] = {
        {"bit", "3", "b", saving(),
         "        btst    #8+3,d2\n"
         "        move.w  sr,(a0)\n", 0},
        {"bit", "7", "a", {}, "        btst    #7,d7\n", 0},
        {"BIT", "2", "(ix)", pair_state(5, PAIR_ADDR_CARRIED, 1),
         "        ;__ADDR 5\n"
         "        btst    #2,(a5)\n"
         "        move.w  sr,(a0)\n", 0},
        // set and res never save flags.
        {"set", "0", "(iy+7)", saving(),
         "        __ADDR  6\n"
         "        bset    #0,7(a6)\n", 0},
        {"set", "6", "e", saving(), "        bset    #6,d3\n", 0},
        {"res", "5", "h", saving(), "        bclr    #8+5,d4\n", 0},
        {"RES", "1", "(hl)", pair_state(4, PAIR_ADDR_VALID),
         "        ;__ADDR 4\n"
         "        bclr    #1,(a4)\n", 0},
        {"bit", "0", "hl", {}, "", 1},
        {"set", "1", "(1234h)", {}, "", 1},
        {"res", "2", "", {}, "", 1},
    };
    // The rejected rows are a register pair, an absolute address and a missing operand, and each
    // must give result 1.
    check_rows(rows);
}

// Whatever operand they were written with, the item keeps its texts: the
// writer's warning and the listing show what the source said.
TEST(Rotates, AccumulatorFormsRotateAAndLeaveTheItemAsWritten) {
    // Pairs each accumulator mnemonic with the rotate whose "a" translation it must equal; the
    // case follows the mnemonic, as in RRCA with RRC.
    const struct {
        const char* mnemonic;
        const char* as_rotate;
    } rows[] = {{"rlca", "rlc"}, {"RRCA", "RRC"}, {"rla", "rl"}, {"rra", "rr"}};
    // Each item is decoded with operand "b" on purpose. It must still translate exactly as the
    // rotate of a, and after decoding its text and first operand must remain as they were stored.
    for (const auto& row : rows) {
        source_item item;
        item.kind = ITEM_INSTRUCTION;
        item.text = item_texts.store(row.mnemonic);
        item.operand1 = item_texts.store("b");
        decode_instruction(item);
        EXPECT_EQ(test::translate(row.as_rotate, "a"), test::translate_item(item)) << row.mnemonic;
        EXPECT_EQ(row.mnemonic, item.text);
        EXPECT_EQ("b", item.operand1);
    }
}

}  // namespace
}  // namespace zedmorph
