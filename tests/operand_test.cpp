/*
 * Checks classify_operand, which turns a Z80 operand string into a kind, a register number, a part
 * and a leftover text, along with the helpers it relies on. Each table row gives an operand and
 * the four fields expected back. Blanks are ignored, and the text has its blanks and leading
 * ampersands stripped. The rows also pin down the edge cases: unbalanced parentheses, empty
 * parentheses, and words that look like registers but are not in the register table. The last
 * tests fix the order of register_map and the behaviour of remove_ampersands, remove_blanks and
 * is_register_or_condition.
 */
#include <gtest/gtest.h>

#include "core/blanks.h"
#include "z80/operand.h"

namespace zedmorph {
namespace {

// One expected classification; reg and part are -1 where the kind carries none, and text is empty
// where nothing is left over.
struct operand_row {
    const char* operand;
    operand_kind kind;
    int reg;
    int part;
    const char* text;
};

// Compares all four fields, so a row fails on any one of them; the operand is printed in brackets
// so leading or trailing blanks show in the message.
void expect_rows(std::initializer_list<operand_row> rows) {
    for (const operand_row& row : rows) {
        operand_info info = classify_operand(row.operand);
        EXPECT_EQ(row.kind, info.kind) << "[" << row.operand << "]";
        EXPECT_EQ(row.reg, info.reg) << "[" << row.operand << "]";
        EXPECT_EQ(row.part, info.part) << "[" << row.operand << "]";
        EXPECT_EQ(row.text, info.text) << "[" << row.operand << "]";
    }
}

// A half and its pair share one number: b is the high part and c the low part of 2, while bc is 2
// with PART_WORD; af and sp carry no number.
TEST(OperandKinds, RegistersInAnyCase) {
    expect_rows({
        {"a", OPERAND_REG8, 7, PART_LOW, ""},      {"A", OPERAND_REG8, 7, PART_LOW, ""},
        {"b", OPERAND_REG8, 2, PART_HIGH, ""},     {"c", OPERAND_REG8, 2, PART_LOW, ""},
        {"d", OPERAND_REG8, 3, PART_HIGH, ""},     {"e", OPERAND_REG8, 3, PART_LOW, ""},
        {"h", OPERAND_REG8, 4, PART_HIGH, ""},     {"l", OPERAND_REG8, 4, PART_LOW, ""},
        {"ixh", OPERAND_REG8, 5, PART_HIGH, ""},   {"IXH", OPERAND_REG8, 5, PART_HIGH, ""},
        {"ixl", OPERAND_REG8, 5, PART_LOW, ""},    {"iyh", OPERAND_REG8, 6, PART_HIGH, ""},
        {"iyl", OPERAND_REG8, 6, PART_LOW, ""},    {"bc", OPERAND_REG16, 2, PART_WORD, ""},
        {"de", OPERAND_REG16, 3, PART_WORD, ""},   {"hl", OPERAND_REG16, 4, PART_WORD, ""},
        {"Hl", OPERAND_REG16, 4, PART_WORD, ""},   {"ix", OPERAND_REG16, 5, PART_WORD, ""},
        {"iy", OPERAND_REG16, 6, PART_WORD, ""},   {"af", OPERAND_AF, -1, PART_WORD, ""},
        {"sp", OPERAND_SP, -1, PART_WORD, ""},     {" h l ", OPERAND_REG16, 4, PART_WORD, ""},
    });
}

// Anything not in the register table, such as r, i, nz or af', is a value whose text is the
// operand with blanks and leading ampersands removed. A closing parenthesis with no opener ends
// the text, so "(x))+1" keeps "(x)". An operand that is empty after this, such as "&&", is none.
TEST(OperandKinds, NothingAndValues) {
    expect_rows({
        {"", OPERAND_NONE, -1, -1, ""},
        {"   ", OPERAND_NONE, -1, -1, ""},
        {" \t ", OPERAND_NONE, -1, -1, ""},
        {"&&", OPERAND_NONE, -1, -1, ""},
        {"af'", OPERAND_VALUE, -1, -1, "af'"},
        {"r", OPERAND_VALUE, -1, -1, "r"},
        {"i", OPERAND_VALUE, -1, -1, "i"},
        {"nz", OPERAND_VALUE, -1, -1, "nz"},
        {"label + 1", OPERAND_VALUE, -1, -1, "label+1"},
        {"&label+1", OPERAND_VALUE, -1, -1, "label+1"},
        {"5+&x", OPERAND_VALUE, -1, -1, "5+&x"},
        {"(x)+(y)", OPERAND_VALUE, -1, -1, "(x)+(y)"},
        {"(x)*2", OPERAND_VALUE, -1, -1, "(x)*2"},
        {"((x)", OPERAND_VALUE, -1, -1, "((x)"},
        {"(a)(b)", OPERAND_VALUE, -1, -1, "(a)(b)"},
        {"label)", OPERAND_VALUE, -1, -1, "label"},
        {"5)", OPERAND_VALUE, -1, -1, "5"},
        {"(x))+1", OPERAND_VALUE, -1, -1, "(x)"},
    });
}

// Only bc, de, hl, ix and iy in parentheses are indirect. The offset after ix or iy becomes the
// text with its minus sign kept and its plus sign dropped, so "(ix-5)" gives "-5" and "(ix+5)"
// gives "5".
TEST(OperandKinds, IndirectThroughPairs) {
    expect_rows({
        {"(bc)", OPERAND_INDIRECT, 2, -1, ""},
        {"(de)", OPERAND_INDIRECT, 3, -1, ""},
        {"( hl )", OPERAND_INDIRECT, 4, -1, ""},
        {"(HL)", OPERAND_INDIRECT, 4, -1, ""},
        {"(ix)", OPERAND_INDIRECT, 5, -1, ""},
        {"(iy)", OPERAND_INDIRECT, 6, -1, ""},
        {"(IX + 12)", OPERAND_INDIRECT, 5, -1, "12"},
        {"(ix+5)", OPERAND_INDIRECT, 5, -1, "5"},
        {"(ix-5)", OPERAND_INDIRECT, 5, -1, "-5"},
        {"(iy-3)", OPERAND_INDIRECT, 6, -1, "-3"},
        {"(Iy+label)", OPERAND_INDIRECT, 6, -1, "label"},
    });
}

// Parentheses around anything else, including c, sp or a byte half, give memory with the inner
// text, cleaned the same way.
TEST(OperandKinds, MemoryAtAnExpression) {
    expect_rows({
        {"(1234h)", OPERAND_MEMORY, -1, -1, "1234h"},
        {"(c)", OPERAND_MEMORY, -1, -1, "c"},
        {"(sp)", OPERAND_MEMORY, -1, -1, "sp"},
        {"(ixh)", OPERAND_MEMORY, -1, -1, "ixh"},
        {"(&label+1)", OPERAND_MEMORY, -1, -1, "label+1"},
        {"(&&x)", OPERAND_MEMORY, -1, -1, "x"},
        {"((x)+1)", OPERAND_MEMORY, -1, -1, "(x)+1"},
        {"((hl))", OPERAND_MEMORY, -1, -1, "(hl)"},
        {"()", OPERAND_MEMORY, -1, -1, ""},
        // Never closed: the counter stays at 1, and the last character is
        // dropped as if it were the closing parenthesis.
        {"(hl", OPERAND_MEMORY, -1, -1, "h"},
    });
}

// The cleaning works on a copy: the text comes back stripped, while the argument keeps its blanks
// and ampersand.
TEST(OperandKinds, CallersStringIsNotChanged) {
    std::string operand = "( &label + 1 )";
    operand_info info = classify_operand(operand);
    EXPECT_EQ(OPERAND_MEMORY, info.kind);
    EXPECT_EQ("label+1", info.text);
    EXPECT_EQ("( &label + 1 )", operand);
}

// The first 18 entries of register_map must sit in this order: byte registers, then pairs, then af
// and sp.
TEST(OperandKinds, RegisterMapInTableOrder) {
    const char* names[18] = {"a", "b",  "c",  "d",  "e",  "h",  "l",  "ixh", "ixl",
                             "iyh", "iyl", "bc", "de", "hl", "ix", "iy", "af",  "sp"};
    for (int i = 0; i < 18; ++i) EXPECT_STREQ(names[i], register_map[i].name) << i;
}

// remove_ampersands drops every ampersand at the start or right after an opening parenthesis, runs
// included, and keeps any other. So "5+&x" and "x&" are unchanged, while "a(&b(&&c" becomes
// "a(b(c".
TEST(OperandText, Removers) {
    struct row { const char* in; const char* ampersands_removed; };
    for (const row& r : std::initializer_list<row>{
             {"&&x", "x"},       {"(&&x", "(x"},     {"5+&x", "5+&x"},   {"&", ""},
             {"(&", "("},        {"a(&b(&&c", "a(b(c"}, {"&(&x)", "(x)"}, {"x&", "x&"},
             {"", ""},           {"&a", "a"},        {"&&&", ""},        {"&&(&a", "(a"},
         }) {
        std::string s = r.in;
        remove_ampersands(s);
        EXPECT_EQ(r.ampersands_removed, s) << r.in;
    }

    // remove_blanks drops spaces and tabs wherever they stand, not only at the ends.
    std::string blanks = " a \t+ b\t";
    remove_blanks(blanks);
    EXPECT_EQ("a+b", blanks);
}

// The words that name a register or a condition, never a name of the
// program, in any case.
TEST(OperandKinds, RegisterAndConditionWords) {
    for (const char* word : {"a", "B", "c", "d", "e", "h", "L", "i", "r", "af", "BC", "de", "hl",
                             "ix", "iy", "sp", "ixh", "IXL", "iyh", "iyl", "z", "nz", "nc", "p",
                             "m", "pe", "PO"}) {
        EXPECT_TRUE(is_register_or_condition(word)) << word;
    }
    // Near misses fail: f alone, af' with its quote, a parenthesised pair, and longer words that
    // begin with a register or condition name.
    for (const char* word : {"", "f", "af'", "hlx", "x", "loop", "(hl)", "ixy", "nzc"}) {
        EXPECT_FALSE(is_register_or_condition(word)) << word;
    }
}

}  // namespace
}  // namespace zedmorph
