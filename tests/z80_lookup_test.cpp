/*
 * Checks the lookups that translation relies on against the rules they must follow. find_mnemonic
 * must match whole names without regard to case. decode_operand must agree with classify_operand,
 * field by field, on the same operand text. transfer_target must pick the jump target by the
 * conditional flag that effect_of reports.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis/jump_target.h"
#include "z80/effects.h"
#include "z80/instruction.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {
namespace {

// Only exact whole names match. Longer words ("ldirx", "halts"), a bare prefix ("l"), a trailing
// space, the empty string, a high byte and the unlisted "retn" all give MNEMONIC_OTHER.
TEST(Z80Lookup, FindsMnemonicsAsTheCaseInsensitiveComparisonDoes) {
    const struct {
        std::string text;
        mnemonic_id expected;
    } cases[] = {
        {"ld", MNEMONIC_LD},       {"LD", MNEMONIC_LD},        {"lD", MNEMONIC_LD},
        {"ldir", MNEMONIC_LDIR},   {"LDDR", MNEMONIC_LDDR},    {"ldi", MNEMONIC_LDI},
        {"ldd", MNEMONIC_LDD},     {"Djnz", MNEMONIC_DJNZ},    {"rlca", MNEMONIC_RLCA},
        {"rla", MNEMONIC_RLA},     {"rl", MNEMONIC_RL},        {"rlc", MNEMONIC_RLC},
        {"cp", MNEMONIC_CP},       {"CALL", MNEMONIC_CALL},    {"xor", MNEMONIC_XOR},
        {"ldirx", MNEMONIC_OTHER}, {"l", MNEMONIC_OTHER},      {"", MNEMONIC_OTHER},
        {"nop", MNEMONIC_NOP},     {"adc", MNEMONIC_ADC},      {"cpl", MNEMONIC_CPL},
        {"HALT", MNEMONIC_HALT},   {"Out", MNEMONIC_OUT},      {"ei", MNEMONIC_EI},
        {"exx", MNEMONIC_EXX},     {"halts", MNEMONIC_OTHER},  {"SBC", MNEMONIC_SBC},
        {"cpi", MNEMONIC_CPI},     {"CPIR", MNEMONIC_CPIR},    {"cpd", MNEMONIC_CPD},
        {"cpdr", MNEMONIC_CPDR},   {"rld", MNEMONIC_RLD},      {"Rrd", MNEMONIC_RRD},
        {"rst", MNEMONIC_RST},     {"reti", MNEMONIC_RETI},    {"IM", MNEMONIC_IM},
        {"retn", MNEMONIC_OTHER},  {"cpirx", MNEMONIC_OTHER},
        {"ld ", MNEMONIC_OTHER},
        {"l\xc4", MNEMONIC_OTHER},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, find_mnemonic(c.text)) << c.text;
}

TEST(Z80Lookup, OperandShapesAgreeWithTheClassifier) {
    // The texts include spacing inside parentheses, mixed case, unbalanced or nested parentheses,
    // ampersands, tabs and several words, so the two paths must also agree on odd input.
    const std::string operands[] = {
        "",       " ",       "a",       "A",        "hl",      "Hl",       "(hl)",   "( hl )",
        "(ix+5)", "(IY-3)",  "(ix)",    "(c)",      "(sp)",    "(1234h)",  "1234h",  "&label",
        "(&x+1)", "label)",  "abcd",    "ixh",      "IXL",     "af",       "af'",    "sp",
        "i",      "r",       "nz",      "(x)+(y)",  "((x)+1)", "((x)",     "a b",    "h l",
        "&&hl",   "table0",  "5",       "1+2",      "x y z w", "ab\tcd",   "iy+2",   "(hl",
    };
    for (const std::string& operand : operands) {
        operand_info info = classify_operand(operand);
        operand_shape shape = decode_operand(operand);
        EXPECT_EQ(info.kind, shape.kind) << "[" << operand << "]";
        EXPECT_EQ(info.reg, shape.reg) << "[" << operand << "]";
        EXPECT_EQ(info.part, shape.part) << "[" << operand << "]";
        EXPECT_EQ(info.malformed, shape.malformed) << "[" << operand << "]";
        // The shape holds no text of its own; operand_text recovers it from the operand string,
        // and the result must equal the classifier's text.
        EXPECT_EQ(info.text, operand_text(shape, operand)) << "[" << operand << "]";
    }
}

// One answer for every pass: the target of a jump, call or djnz. djnz
// takes no condition, so a label spelt like one is its target.
TEST(JumpTarget, TheTargetOperandOfAJump) {
    const struct {
        const char* mnemonic;
        const char* operand1;
        const char* operand2;
        const char* target;
        bool condition;
    } cases[] = {
        {"jp", "nz", "loop", "loop", true},   {"jp", "loop", "", "loop", false},
        {"JR", "C", "back", "back", true},    {"call", "z", "sub", "sub", true},
        {"call", "sub", "", "sub", false},    {"jp", "(hl)", "", "(hl)", false},
        {"djnz", "loop", "", "loop", false},  {"djnz", "z", "", "z", false},
        {"djnz", "p", "", "p", false},        {"ret", "nc", "", "", true},
        {"ret", "", "", "", false},           {"jp", "m", "far", "far", true},
        // the parity conditions have no short skip: such a jump is no jump
        // to a label
        {"jp", "pe", "far", "pe", false},
    };
    for (const auto& c : cases) {
        // Each item is filled as an instruction from stored texts and decoded before it is passed
        // to effect_of and transfer_target.
        source_item item;
        item.kind = ITEM_INSTRUCTION;
        item.text = item_texts.store(c.mnemonic);
        item.operand1 = item_texts.store(c.operand1);
        item.operand2 = item_texts.store(c.operand2);
        decode_instruction(item);
        const bool conditional = effect_of(item).conditional;
        // The conditional flag decides which operand is the target. For "jp nz,loop" the flag is
        // true and operand 2, "loop", is returned. For "jp pe,far" the flag is false, so operand
        // 1, "pe", is returned. For ret the result is empty.
        EXPECT_EQ(c.target, transfer_target(item, conditional)) << c.mnemonic << " " << c.operand1;
        EXPECT_EQ(c.condition, conditional) << c.mnemonic << " " << c.operand1;
    }
}

}  // namespace
}  // namespace zedmorph
