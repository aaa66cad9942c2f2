// The table of instruction effects, and the decoding an instruction gets
// when it is read.
#include <gtest/gtest.h>

#include <string>

#include "core/item_list.h"
#include "driver/run_state.h"
#include "parser/statements.h"
#include "support/translate_harness.h"
#include "z80/conditions.h"
#include "z80/effects.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {
namespace {

// One expected effect per instruction text. The flag groups are what it reads, writes and keeps,
// and the remaining fields are checked one by one against effect_of.
struct effect_row {
    const char* mnemonic;
    const char* operand1;
    const char* operand2;
    flag_groups reads;
    flag_groups writes;
    flag_groups keeps;
    bool keeps_from_word;
    bool codes_in_ccr;
    transfer_kind transfer;
    bool conditional;
};

// These short aliases keep each row of the table on one line.
constexpr flag_groups N = GROUP_NONE;
constexpr flag_groups C = GROUP_CARRY;
constexpr flag_groups SZ = GROUP_SIGN_ZERO;
constexpr flag_groups ALL = GROUP_ALL;

// From the Z80's own flag rules: inc, dec and bit leave the carry, the
// rotates of A and scf and ccf touch the carry alone, the block compares and
// digit rotates leave the carry, add of a pair sets the carry alone.
TEST(InstructionEffects, FlagsReadWrittenAndKept) {
    const effect_row rows[] = {
        {"cp", "5", "", N, ALL, N, false, true, TRANSFER_NONE, false},
        {"XOR", "a", "", N, ALL, N, false, true, TRANSFER_NONE, false},
        {"neg", "", "", N, ALL, N, false, true, TRANSFER_NONE, false},
        {"add", "hl", "de", N, C, N, false, false, TRANSFER_NONE, false},
        {"add", "a", "b", N, ALL, N, false, true, TRANSFER_NONE, false},
        {"inc", "b", "", N, SZ, C, false, false, TRANSFER_NONE, false},
        {"inc", "c", "", N, SZ, C, false, true, TRANSFER_NONE, false},
        {"dec", "(hl)", "", N, SZ, C, false, true, TRANSFER_NONE, false},
        {"dec", "(ix+3)", "", N, SZ, C, false, true, TRANSFER_NONE, false},
        {"inc", "hl", "", N, N, N, false, false, TRANSFER_NONE, false},
        {"dec", "sp", "", N, N, N, false, false, TRANSFER_NONE, false},
        {"rlc", "h", "", N, ALL, N, false, false, TRANSFER_NONE, false},
        {"srl", "(hl)", "", N, ALL, N, false, false, TRANSFER_NONE, false},
        {"sla", "e", "", N, ALL, N, false, true, TRANSFER_NONE, false},
        {"rl", "c", "", C, ALL, N, false, true, TRANSFER_NONE, false},
        {"rr", "(hl)", "", C, ALL, N, false, false, TRANSFER_NONE, false},
        {"adc", "a", "b", C, ALL, N, false, true, TRANSFER_NONE, false},
        {"sbc", "hl", "de", C, ALL, N, false, true, TRANSFER_NONE, false},
        {"rla", "", "", C, C, SZ, false, true, TRANSFER_NONE, false},
        {"rrca", "", "", N, C, SZ, false, false, TRANSFER_NONE, false},
        {"bit", "0", "a", N, SZ, C, false, false, TRANSFER_NONE, false},
        {"ccf", "", "", C, C, N, false, false, TRANSFER_NONE, false},
        {"scf", "", "", N, C, N, false, false, TRANSFER_NONE, false},
        {"cpir", "", "", N, SZ, C, true, false, TRANSFER_NONE, false},
        {"rld", "", "", N, SZ, C, true, false, TRANSFER_NONE, false},
        {"ex", "af", "af'", ALL, ALL, N, false, false, TRANSFER_NONE, false},
        {"ex", "de", "hl", N, N, N, false, false, TRANSFER_NONE, false},
        {"push", "af", "", ALL, N, N, false, false, TRANSFER_NONE, false},
        {"push", "hl", "", N, N, N, false, false, TRANSFER_NONE, false},
        {"pop", "af", "", N, ALL, N, false, false, TRANSFER_NONE, false},
        {"pop", "bc", "", N, N, N, false, false, TRANSFER_NONE, false},
        {"ld", "a", "b", N, N, N, false, false, TRANSFER_NONE, false},
        {"jp", "z", "x", SZ, N, N, false, false, TRANSFER_JUMP, true},
        {"jr", "C", "x", C, N, N, false, false, TRANSFER_JUMP, true},
        {"jp", "x", "", N, N, N, false, false, TRANSFER_JUMP, false},
        {"jp", "pe", "x", N, N, N, false, false, TRANSFER_JUMP, false},
        {"call", "m", "x", SZ, N, N, false, false, TRANSFER_CALL, true},
        {"ret", "nc", "", C, N, N, false, false, TRANSFER_RETURN, true},
        {"ret", "", "", N, N, N, false, false, TRANSFER_RETURN, false},
        {"djnz", "x", "", N, N, N, false, false, TRANSFER_LOOP, false},
        {"rst", "38h", "", N, N, N, false, false, TRANSFER_RESTART, false},
        {"reti", "", "", N, N, N, false, false, TRANSFER_INTERRUPT_RETURN, false},
    };
    for (const effect_row& row : rows) {
        // This line joins mnemonic and operands with a comma; it only labels a failing row.
        const std::string line =
            std::string(row.mnemonic) + " " + row.operand1 + "," + row.operand2;
        const instruction_effect effect =
            effect_of(test::instruction_item(row.mnemonic, row.operand1, row.operand2));
        EXPECT_EQ(row.reads, effect.reads) << line;
        EXPECT_EQ(row.writes, effect.writes) << line;
        EXPECT_EQ(row.keeps, effect.keeps) << line;
        EXPECT_EQ(row.keeps_from_word, effect.keeps_from_word) << line;
        EXPECT_EQ(row.codes_in_ccr, effect.codes_in_ccr) << line;
        EXPECT_EQ(row.transfer, effect.transfer) << line;
        EXPECT_EQ(row.conditional, effect.conditional) << line;
    }
}

// pop af loads F into the flag word itself; every other writer leaves codes
// for a flag save.
TEST(InstructionEffects, OnlyPopAfWritesFlagsWithoutCodesToSave) {
    // pop af is the one writer here with no codes to save, and ex af,af' still has them.
    EXPECT_FALSE(effect_of(test::instruction_item("pop", "af")).codes_saved);
    EXPECT_TRUE(effect_of(test::instruction_item("cp", "5")).codes_saved);
    EXPECT_TRUE(effect_of(test::instruction_item("ex", "af", "af'")).codes_saved);
}

// bit ends with the btst that made Z, rlca and rrca with the rotate that
// made C.
TEST(InstructionEffects, OneCodeLeftInTheCcr) {
    EXPECT_EQ(GROUP_SIGN_ZERO, effect_of(test::instruction_item("bit", "7", "(hl)")).one_code_in_ccr);
    EXPECT_EQ(GROUP_CARRY, effect_of(test::instruction_item("rlca")).one_code_in_ccr);
    EXPECT_EQ(GROUP_CARRY, effect_of(test::instruction_item("RRCA")).one_code_in_ccr);
    // Every mnemonic here gets "a" as operand 1, even those that take no operand; none of them
    // leaves a single code.
    for (const char* mnemonic : {"rla", "rra", "cp", "scf", "ccf", "rlc", "set", "res"}) {
        EXPECT_EQ(GROUP_NONE, effect_of(test::instruction_item(mnemonic, "a")).one_code_in_ccr) << mnemonic;
    }
}

// The block steps, block compares and digit rotates name no pair.
TEST(InstructionEffects, PairsUsedAsPointersWithoutBeingNamed) {
    const struct {
        const char* mnemonic;
        implied_pairs pointers;
    } rows[] = {
        {"ldi", IMPLIES_DE | IMPLIES_HL}, {"LDD", IMPLIES_DE | IMPLIES_HL},
        {"cpi", IMPLIES_HL},  {"cpd", IMPLIES_HL},  {"cpir", IMPLIES_HL},
        {"cpdr", IMPLIES_HL}, {"rld", IMPLIES_HL},  {"rrd", IMPLIES_HL},
        {"ldir", IMPLIES_NONE}, {"ld", IMPLIES_NONE}, {"inc", IMPLIES_NONE},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.pointers, effect_of(test::instruction_item(row.mnemonic)).pointers) << row.mnemonic;
    }
}

TEST(InstructionEffects, TransfersAreJumpsCallsReturnsAndLoops) {
    EXPECT_TRUE(is_transfer(TRANSFER_JUMP));
    EXPECT_TRUE(is_transfer(TRANSFER_CALL));
    EXPECT_TRUE(is_transfer(TRANSFER_RETURN));
    EXPECT_TRUE(is_transfer(TRANSFER_LOOP));
    EXPECT_FALSE(is_transfer(TRANSFER_NONE));
    EXPECT_FALSE(is_transfer(TRANSFER_RESTART));
    EXPECT_FALSE(is_transfer(TRANSFER_INTERRUPT_RETURN));
}

TEST(InstructionDecoding, TheParserDecodesEachInstructionItMakes) {
    // The run state is reset so that the item list holds only what these five statements produce.
    reset_run_state();
    for (const char* line : {"JP NZ,loop", "ld a,(ix+5)", "Ret pe", "ex (sp),hl", "push &hl"}) {
        parse_statement(line);
    }
    // Parsing can add items that are not instructions, so each search skips forward to the next
    // ITEM_INSTRUCTION.
    source_item* jump = item_list.head;
    while (jump && jump->kind != ITEM_INSTRUCTION) jump = jump->next;
    ASSERT_NE(nullptr, jump);
    EXPECT_EQ(MNEMONIC_JP, jump->mnemonic);
    EXPECT_EQ(CONDITION_NZ, jump->condition);
    // With a condition present, the jump target is in operand 2 and decodes as a value.
    EXPECT_EQ(OPERAND_VALUE, jump->shape2.kind);

    source_item* load = jump->next;
    while (load->kind != ITEM_INSTRUCTION) load = load->next;
    EXPECT_EQ(MNEMONIC_LD, load->mnemonic);
    EXPECT_EQ(CONDITION_NONE, load->condition);
    EXPECT_EQ(OPERAND_REG8, load->shape1.kind);
    // The register number and part of the plain A operand are pinned as decoded.
    EXPECT_EQ(7, load->shape1.reg);
    EXPECT_EQ(PART_LOW, load->shape1.part);
    EXPECT_EQ(OPERAND_INDIRECT, load->shape2.kind);
    EXPECT_EQ(5, load->shape2.reg);
    // For an indexed operand, operand_text gives back only the displacement text.
    EXPECT_EQ("5", operand_text(load->shape2, load->operand2));

    source_item* ret = load->next;
    while (ret->kind != ITEM_INSTRUCTION) ret = ret->next;
    EXPECT_EQ(MNEMONIC_RET, ret->mnemonic);
    EXPECT_EQ(CONDITION_PE, ret->condition);
    // pe decodes as a condition, but it has no branch and counts as parity. That agrees with jp pe
    // being unconditional in the effects table.
    EXPECT_FALSE(has_branch(ret->condition));
    EXPECT_TRUE(is_parity(ret->condition));

    source_item* ex = ret->next;
    while (ex->kind != ITEM_INSTRUCTION) ex = ex->next;
    EXPECT_EQ(MNEMONIC_EX, ex->mnemonic);
    EXPECT_EQ(OPERAND_MEMORY, ex->shape1.kind);
    EXPECT_EQ(OPERAND_REG16, ex->shape2.kind);

    source_item* push = ex->next;
    while (push->kind != ITEM_INSTRUCTION) push = push->next;
    EXPECT_EQ(MNEMONIC_PUSH, push->mnemonic);
    // The ampersand before the pair marks the operand as malformed, and the absent second operand
    // decodes as OPERAND_NONE.
    EXPECT_TRUE(push->shape1.malformed);
    EXPECT_EQ(OPERAND_NONE, push->shape2.kind);
}

// An item no instruction filled in reads as no mnemonic and no operands.
TEST(InstructionDecoding, UndecodedItemsHoldNothing) {
    // A default-built item needs no decoding to read as empty: no mnemonic, no condition, and
    // operands with register -1 and no part.
    const source_item item;
    EXPECT_EQ(MNEMONIC_OTHER, item.mnemonic);
    EXPECT_EQ(CONDITION_NONE, item.condition);
    EXPECT_EQ(OPERAND_NONE, item.shape1.kind);
    EXPECT_EQ(-1, item.shape1.reg);
    EXPECT_EQ(PART_NONE, item.shape1.part);
    EXPECT_FALSE(item.shape2.malformed);
}

}  // namespace
}  // namespace zedmorph
