// ld, every supported form, translated alone. Expected lines are written out
// in full: every blank counts.
#include <gtest/gtest.h>

#include "core/item_list.h"
#include "core/options.h"
#include "support/fresh_run.h"
#include "symbols/definitions.h"
#include "support/translation_table.h"
#include "z80/instruction.h"

namespace zedmorph {
namespace {

// All pairs are zero except reg, which takes state; the expected lines use index 2 for BC (d2/a2),
// 3 for DE, 4 for HL, 5 for IX and 6 for IY.
pair_array pair_state(int reg, pair_addr_state state) {
    pair_array pairs{};
    pairs[reg] = state;
    return pairs;
}

// One ld form: its operands as written, the pair states the translator sees, the exact text it
// must write, and its result, 0 when translated and 1 when refused.
struct load_row {
    const char* operand1;
    const char* operand2;
    pair_array pairs;
    const char* expected;
    int result;
};

// Shadows test::check_rows for load rows, turning each into a full translation row with mnemonic
// ld and the pair states in the item field.
template <std::size_t N>
void check_rows(const load_row (&rows)[N]) {
    for (const load_row& row : rows) {
        // save_flags set throughout: no ld form writes a flag save.
        test::check_row(
            {"ld", row.operand1, row.operand2, {1, 0, row.pairs}, row.expected, row.result});
    }
}

class Loads : public test::fresh_run {
protected:
    // A label code heading an instruction and a label data heading a byte,
    // for the address forms and the self-modifying-code offset.
    void SetUp() override {
        // The base SetUp runs first, so the labels below land in the run it prepares.
        fresh_run::SetUp();
        define_label("code");
        append_instruction("nop");
        // data heads a byte, not an instruction, so under smc2 the label data+1 keeps +0 while
        // code+1 gets +2.
        define_label("data");
        item_append(ITEM_DB_VALUE, "1");
    }
};

TEST_F(Loads, BetweenByteRegisters) {
    // A lives in d7, and C, E, L and IXL in the low bytes of d2 through d5; B, D, H and IYH sit in
    // the high bytes. A high byte is reached by storing the word at (a1) and moving the byte
    // there, which on the big-endian 68000 is the high half.
    const load_row rows[] = {
        {"a", "b", {}, "        move.w  d2,(a1)\n        move.b  (a1),d7\n", 0},
        {"c", "a", {}, "        move.b  d7,d2\n", 0},
        {"a", "a", {}, "        move.b  d7,d7\n", 0},
        {"b", "c", {},
         "        move.w  d2,(a1)\n"
         "        move.b  d2,(a1)\n"
         "        move.w  (a1),d2\n",
         0},
        {"h", "d", {},
         "        move.w  d3,d1\n"
         "        and.w   #$ff00,d1\n"
         "        and.w   #$ff,d4\n"
         "        or.w    d1,d4\n",
         0},
        {"IXL", "iyh", {}, "        move.w  d6,(a1)\n        move.b  (a1),d5\n", 0},
        {"E", "L", {}, "        move.b  d4,d3\n", 0},
    };
    check_rows(rows);
}

TEST_F(Loads, ImmediateBytes) {
    // clr.b is used only for the spelling 0, while 00 and 0h keep a move. A high-byte load masks
    // with $ff and ors in the value shifted by 8, leaving out the or for 0. ld from r becomes
    // __RAND.
    const load_row rows[] = {
        {"a", "0", {}, "        clr.b   d7\n", 0},
        {"a", "00", {}, "        move.b  #00,d7\n", 0},
        {"e", "0h", {}, "        move.b  #0h,d3\n", 0},
        {"l", "$41", {}, "        move.b  #$41,d4\n", 0},
        {"b", "0", {}, "        and.w   #$ff,d2\n", 0},
        {"b", "5", {}, "        and.w   #$ff,d2\n        or.w    #(5)<<8,d2\n", 0},
        {"iyh", "count+1", {}, "        and.w   #$ff,d6\n        or.w    #(count+1)<<8,d6\n", 0},
        {"a", "r", {}, "        __RAND\n", 0},
        {"H", "R", {}, "        __RAND\n", 0},
    };
    check_rows(rows);
}

TEST_F(Loads, ZeroKeepsItsImmediateUnderZkart3dhack) {
    // Armed, the hack turns ld a,0 into a real move of #0; the high-byte form is unchanged.
    options.zkart3dhack = HACK_ARMED;
    const load_row rows[] = {
        {"a", "0", {}, "        move.b  #0,d7\n", 0},
        {"b", "0", {}, "        and.w   #$ff,d2\n", 0},
    };
    check_rows(rows);
}

TEST_F(Loads, ThroughPairs) {
    // __ADDR n is commented out when pair n itself is VALID, CARRIED or FOLLOW. A valid DE does
    // not spare HL's line. Displacements become offsets on the index's address register, e.g.
    // (ix-3) gives -3(a5).
    const load_row rows[] = {
        {"(hl)", "a", {}, "        __ADDR  4\n        move.b  d7,(a4)\n", 0},
        {"(hl)", "a", pair_state(4, PAIR_ADDR_VALID), "        ;__ADDR 4\n        move.b  d7,(a4)\n", 0},
        {"(hl)", "a", pair_state(4, PAIR_ADDR_CARRIED), "        ;__ADDR 4\n        move.b  d7,(a4)\n", 0},
        {"(hl)", "a", pair_state(3, PAIR_ADDR_VALID), "        __ADDR  4\n        move.b  d7,(a4)\n", 0},
        {"(ix-3)", "h", {},
         "        __ADDR  5\n"
         "        move.w  d4,(a1)\n"
         "        move.b  (a1),-3(a5)\n",
         0},
        {"( IY + 2 )", "5", {}, "        __ADDR  6\n        move.b  #5,2(a6)\n", 0},
        {"(bc)", "e", {}, "        __ADDR  2\n        move.b  d3,(a2)\n", 0},
        {"e", "(iy+2)", {}, "        __ADDR  6\n        move.b  2(a6),d3\n", 0},
        {"d", "(iy+2)", {},
         "        __ADDR  6\n"
         "        move.b  2(a6),d1\n"
         "        asl.w   #8,d1\n"
         "        and.w   #$ff,d3\n"
         "        or.w    d1,d3\n",
         0},
        {"a", "(de)", pair_state(3, PAIR_ADDR_FOLLOW), "        ;__ADDR 3\n        move.b  (a3),d7\n", 0},
    };
    check_rows(rows);
}

// The address line is written before the source is looked at and stays when
// the source has no translation.
TEST_F(Loads, UnsupportedSourceAfterIndirectDestinationKeepsTheAddressLine) {
    // Result 1 still leaves the address line, in its commented form as well when HL is valid.
    const load_row rows[] = {
        {"(hl)", "(hl)", {}, "        __ADDR  4\n", 1},
        {"(hl)", "(hl)", pair_state(4, PAIR_ADDR_VALID), "        ;__ADDR 4\n", 1},
        {"(ix+1)", "de", {}, "        __ADDR  5\n", 1},
        {"(de)", "(1234h)", {}, "        __ADDR  3\n", 1},
    };
    check_rows(rows);
}

TEST_F(Loads, UnsupportedFormsWriteNothing) {
    // Moves between pairs, loads through sp or af, empty or numeric destinations, and an immediate
    // stored at an absolute address each return 1 and write nothing.
    const load_row rows[] = {
        {"sp", "hl", {}, "", 1},     {"hl", "de", {}, "", 1},   {"hl", "(de)", {}, "", 1},
        {"af", "bc", {}, "", 1},     {"a", "af", {}, "", 1},    {"a", "sp", {}, "", 1},
        {"a", "", {}, "", 1},        {"5", "a", {}, "", 1},     {"", "", {}, "", 1},
        {"(1234h)", "sp", {}, "", 1}, {"(1234h)", "5", {}, "", 1}, {"hl", "sp", {}, "", 1},
    };
    check_rows(rows);
}

TEST_F(Loads, ImmediatePairs) {
    // In each row the value gets +0. Only a FOLLOW pair also loads its address register: a label
    // through _comment-$9000+label, a number as ((n-$7000)&$7FFF)(a0).
    const load_row rows[] = {
        {"hl", "1234", {}, "        move.w  #1234+0,d4\n", 0},
        {"BC", "data", pair_state(2, PAIR_ADDR_SET), "        move.w  #data+0,d2\n", 0},
        {"ix", "data", pair_state(5, PAIR_ADDR_FOLLOW),
         "        move.w  #data+0,d5\n"
         "        lea     _comment-$9000+data+0,a5\n",
         0},
        {"de", "$8000", pair_state(3, PAIR_ADDR_FOLLOW),
         "        move.w  #$8000+0,d3\n"
         "        lea     (($8000-$7000)&$7FFF)(a0),a3\n",
         0},
        {"hl", "code+1", {}, "        move.w  #code+1+0,d4\n", 0},
    };
    check_rows(rows);
}

TEST_F(Loads, Smc2OffsetsALabelPlusOneThatHeadsAnInstruction) {
    // Only a label heading an instruction, plus 1, gets +2. code+1 and "code + 1" give code+1+2,
    // while code, code+2, data+1, a number and an unknown label keep +0.
    options.smc2 = 1;
    const load_row rows[] = {
        {"hl", "code+1", {}, "        move.w  #code+1+2,d4\n", 0},
        {"hl", "code + 1", {}, "        move.w  #code+1+2,d4\n", 0},
        {"hl", "code", {}, "        move.w  #code+0,d4\n", 0},
        {"hl", "code+2", {}, "        move.w  #code+2+0,d4\n", 0},
        {"hl", "data+1", {}, "        move.w  #data+1+0,d4\n", 0},
        {"hl", "1234", {}, "        move.w  #1234+0,d4\n", 0},
        {"hl", "nowhere+1", {}, "        move.w  #nowhere+1+0,d4\n", 0},
        // The address register follows onto the same patched byte.
        {"hl", "code+1", pair_state(4, PAIR_ADDR_FOLLOW),
         "        move.w  #code+1+2,d4\n"
         "        lea     _comment-$9000+code+1+2,a4\n",
         0},
    };
    check_rows(rows);
}

TEST_F(Loads, LeaFollowsUnderTurboAndSmc1) {
    options.turbo = 1;
    options.smc1 = 1;
    options.smc2 = 1;
    // With turbo and smc1 the lea turns relative to a0: code+1+2-$10000(a0).
    const load_row rows[] = {
        {"hl", "code+1", pair_state(4, PAIR_ADDR_FOLLOW),
         "        move.w  #code+1+2,d4\n"
         "        lea     code+1+2-$10000(a0),a4\n",
         0},
    };
    check_rows(rows);
}

TEST_F(Loads, AbsoluteAddresses) {
    // A pair is stored low byte at the address and high byte at 1+ the address. ld (data),hl
    // writes d4, then d4 shifted right by 8. Loading de reads 1+data first, shifts it up, then
    // fills the low byte.
    const load_row rows[] = {
        {"a", "(1234h)", {}, "        move.b  ((1234h-$7000)&$7FFF)(a0),d7\n", 0},
        {"a", "( data + 1 )", {}, "        move.b  _comment-$9000+data+1+0,d7\n", 0},
        {"b", "(data)", {},
         "        move.b  _comment-$9000+data+0,d1\n"
         "        asl.w   #8,d1\n"
         "        and.w   #$ff,d2\n"
         "        or.w    d1,d2\n",
         0},
        {"(data)", "a", {}, "        move.b  d7,_comment-$9000+data+0\n", 0},
        {"(data)", "h", {},
         "        move.w  d4,(a1)\n"
         "        move.b  (a1),_comment-$9000+data+0\n",
         0},
        {"(data)", "hl", {},
         "        move.w  d4,d0\n"
         "        lsr.w   #8,d0\n"
         "        move.b  d4,_comment-$9000+data+0\n"
         "        move.b  d0,1+_comment-$9000+data+0\n",
         0},
        {"de", "(data)", {},
         "        move.b  1+_comment-$9000+data+0,d3\n"
         "        asl.w   #8,d3\n"
         "        move.b  _comment-$9000+data+0,d3\n",
         0},
    };
    check_rows(rows);
}

TEST_F(Loads, AbsoluteAddressesUnderTurboAndSmc1) {
    options.turbo = 1;
    options.smc1 = 1;
    // With only turbo and smc1 set, addresses become label-$10000(a0), and code+1 still gets its
    // +2 while data+1 keeps +0.
    const load_row rows[] = {
        {"($8000)", "a", {}, "        move.b  d7,$8000-$10000(a0)\n", 0},
        {"(code+1)", "a", {}, "        move.b  d7,code+1+2-$10000(a0)\n", 0},
        {"(data+1)", "a", {}, "        move.b  d7,data+1+0-$10000(a0)\n", 0},
        {"iy", "(data)", {},
         "        move.b  1+data+0-$10000(a0),d6\n"
         "        asl.w   #8,d6\n"
         "        move.b  data+0-$10000(a0),d6\n",
         0},
    };
    check_rows(rows);
}

// The warning stands among the instruction's own lines, and the operand is
// still used in its non-address form.
TEST_F(Loads, ConfusingAddressIsWarnedAboutAndStillUsed) {
    // An unknown label in parentheses gets the warning and the numeric form ((x-$7000)&$7FFF)(a0).
    // With sp as the source the warning is written, yet the result is 1.
    const load_row rows[] = {
        {"a", "(nowhere+1)",
         {},
         "******** WARNING: Confusing expression nowhere+1\n"
         "        move.b  ((nowhere+1-$7000)&$7FFF)(a0),d7\n",
         0},
        {"(nowhere)", "bc",
         {},
         "******** WARNING: Confusing expression nowhere\n"
         "        move.w  d2,d0\n"
         "        lsr.w   #8,d0\n"
         "        move.b  d2,((nowhere-$7000)&$7FFF)(a0)\n"
         "        move.b  d0,1+((nowhere-$7000)&$7FFF)(a0)\n",
         0},
        {"(nowhere)", "sp", {}, "******** WARNING: Confusing expression nowhere\n", 1},
    };
    check_rows(rows);
}

}  // namespace
}  // namespace zedmorph
