/*
 * Checks how format_memory_operand writes an address expression as an operand, and how smc_offset
 * picks the extra offset for self-modified code. The fixture lays out labels on data, instructions
 * and comments. Each row sets the global turbo option and asks for the operand with or without
 * that offset. A label plus a constant takes one pair of forms, other expressions take a rebased
 * or masked a0 form, and expressions that fit no shape also warn.
 */
#include <gtest/gtest.h>

#include "core/item_list.h"
#include "core/options.h"
#include "core/source_lines.h"
#include "expr/memory_operand.h"
#include "support/fresh_run.h"
#include "support/translate_harness.h"
#include "symbols/definitions.h"
#include "z80/instruction.h"

namespace zedmorph {
namespace {

// Each label marks the next item appended: code, start, end, inner and patched stand on
// instructions, patched with a source line and a comment in between, while data, words and text
// stand on data, and last stands on nothing.
class MemoryOperands : public test::fresh_run {
protected:
    void SetUp() override {
        fresh_run::SetUp();
        define_label("data");
        item_append(ITEM_DB_VALUE, "1");
        append_instruction("nop");
        define_label("code");
        append_instruction("ld", "a", "5");
        define_label("start");
        append_instruction("nop");
        define_label("end");
        append_instruction("nop");
        define_equate("port", "= $8000");
        // Lines, comments and labels between a label and its instruction
        // are passed over; data is not.
        define_label("patched");
        source_lines.append("patched:", current_origin);
        item_append(ITEM_COMMENT, "; self-modified");
        define_label("inner");
        append_instruction("ld", "a", "0");
        define_label("words");
        item_append(ITEM_COMMENT, "; table");
        item_append(ITEM_DW_VALUE, "1");
        append_instruction("nop");
        define_label("text");
        item_append(ITEM_DB_STRING, "\"hi\"");
        append_instruction("nop");
        define_label("last");
    }

    struct row {
        const char* text;
        int turbo;
        int smc1;
        const char* operand;
    };
    // A row must produce neither output nor console text, since these are the forms that need no
    // warning.
    void expect_rows(std::initializer_list<row> rows) {
        for (const row& r : rows) {
            options.turbo = r.turbo;
            std::string operand;
            test::captured c =
                test::capture([&] { operand = format_memory_operand(r.text, r.smc1 != 0); });
            EXPECT_EQ(r.operand, operand) << r.text << " turbo " << r.turbo << " smc1 " << r.smc1;
            EXPECT_EQ("", c.output) << r.text;
            EXPECT_EQ("", c.console) << r.text;
        }
    }
};

// A label plus a constant gives expr+off-$10000(a0) under turbo and _comment-$9000+expr+off
// otherwise. off is 2 only with smc1 set and a label plus 1 on an instruction: code+1 gets 2, but
// code+2, data+1, words+1 and TX_CHARPUT+1 get 0.
TEST_F(MemoryOperands, OneAddress) {
    expect_rows({
        {"data", 1, 0, "data+0-$10000(a0)"},
        {"data", 0, 0, "_comment-$9000+data+0"},
        {"data", 1, 1, "data+0-$10000(a0)"},
        {"code+1", 1, 1, "code+1+2-$10000(a0)"},
        {"code+1", 1, 0, "code+1+0-$10000(a0)"},
        {"code+1", 0, 1, "_comment-$9000+code+1+2"},
        {"code+1", 0, 0, "_comment-$9000+code+1+0"},
        {"data+1", 1, 1, "data+1+0-$10000(a0)"},
        {"code+2", 1, 1, "code+2+0-$10000(a0)"},
        {"code", 1, 1, "code+0-$10000(a0)"},
        {"code-1", 0, 1, "_comment-$9000+code-1+0"},
        {"TX_CHARPUT+1", 1, 1, "TX_CHARPUT+1+0-$10000(a0)"},
        {"1+TX_CHARPUT", 0, 1, "_comment-$9000+1+TX_CHARPUT+0"},
        // The shape counts, not the writing.
        {"code-1+2", 1, 1, "code-1+2+2-$10000(a0)"},
        {"(code)+1", 0, 1, "_comment-$9000+(code)+1+2"},
        {"code+start-start+1", 1, 1, "code+start-start+1+2-$10000(a0)"},
        {"code*3-code*2+1", 1, 1, "code*3-code*2+1+2-$10000(a0)"},
        {"patched+1", 1, 1, "patched+1+2-$10000(a0)"},
        {"words+1", 1, 1, "words+1+0-$10000(a0)"},
        {"text+1", 1, 1, "text+1+0-$10000(a0)"},
        {"last+1", 1, 1, "last+1+0-$10000(a0)"},
    });
}

// Shapes other than a label plus a constant take expr-$10000(a0) under turbo and
// ((expr-$7000)&$7FFF)(a0) otherwise, never with an offset.
TEST_F(MemoryOperands, NumbersAndOtherShapes) {
    expect_rows({
        {"$8000", 1, 0, "$8000-$10000(a0)"},
        {"$8000", 0, 0, "(($8000-$7000)&$7FFF)(a0)"},
        {"port", 0, 1, "((port-$7000)&$7FFF)(a0)"},
        {"port", 1, 1, "port-$10000(a0)"},
        {"2*code", 0, 0, "((2*code-$7000)&$7FFF)(a0)"},
        {"2*code", 1, 1, "2*code-$10000(a0)"},
        {"end-start", 1, 0, "end-start-$10000(a0)"},
        {"end-start", 0, 1, "((end-start-$7000)&$7FFF)(a0)"},
        {"code+data", 0, 0, "((code+data-$7000)&$7FFF)(a0)"},
        {"10h", 0, 0, "((10h-$7000)&$7FFF)(a0)"},
    });
}

// What a label stands on is remembered only while the list stays the same.
TEST_F(MemoryOperands, SmcOffsetFollowsTheListAsItChanges) {
    // late is defined with nothing after it, so late+1 first gets 0; once a nop follows, the same
    // text gets 2.
    options.turbo = 1;
    define_label("late");
    EXPECT_EQ("late+1+0-$10000(a0)", format_memory_operand("late+1", true));
    append_instruction("nop");
    EXPECT_EQ("late+1+2-$10000(a0)", format_memory_operand("late+1", true));
}

TEST_F(MemoryOperands, BlanksAreLeftOut) {
    options.turbo = 1;
    EXPECT_EQ("code+1+2-$10000(a0)", format_memory_operand(" code + 1\t", true));
}

// Undefined names, a product of labels, %1010 and the empty text warn to both output and console
// with blanks removed, and take the non-label forms.
TEST_F(MemoryOperands, ConfusingExpressionWarnsAndTakesTheNonAddressForm) {
    struct row { const char* text; int turbo; const char* operand; const char* warning; };
    for (const row& r : std::initializer_list<row>{
             {"undefined+1", 0, "((undefined+1-$7000)&$7FFF)(a0)",
              "******** WARNING: Confusing expression undefined+1\n"},
             {"undefined + 1", 1, "undefined+1-$10000(a0)",
              "******** WARNING: Confusing expression undefined+1\n"},
             {"code*data", 0, "((code*data-$7000)&$7FFF)(a0)",
              "******** WARNING: Confusing expression code*data\n"},
             {"%1010", 1, "%1010-$10000(a0)",
              "******** WARNING: Confusing expression %1010\n"},
             {"", 0, "((-$7000)&$7FFF)(a0)", "******** WARNING: Confusing expression \n"},
         }) {
        options.turbo = r.turbo;
        std::string operand;
        test::captured c = test::capture([&] { operand = format_memory_operand(r.text, false); });
        EXPECT_EQ(r.operand, operand) << r.text;
        EXPECT_EQ(r.warning, c.output) << r.text;
        EXPECT_EQ(r.warning, c.console) << r.text;
    }
}

// Labels that cancel leave one label plus 1, as in code+start-start+1. smc_offset gives 2 for such
// a label plus 1 on an instruction, as in 1+code or inner+1. It gives 0 for every other result,
// including no result at all.
TEST_F(MemoryOperands, SmcOffset) {
    struct row { const char* text; int offset; };
    for (const row& r : std::initializer_list<row>{
             {"code+1", 2}, {"1+code", 2},  {"code", 0},       {"code+2", 0},
             {"data+1", 0}, {"2*code", 0},  {"code+1+start", 0}, {"TX_CHARPUT+1", 0},
             {"5", 0},      {"undefined", 0}, {"inner+1", 2},  {"last+1", 0},
         }) {
        std::string text = r.text;
        EXPECT_EQ(r.offset, smc_offset(evaluate_expression(text))) << r.text;
    }
    EXPECT_EQ(0, smc_offset(std::nullopt));
}

}  // namespace
}  // namespace zedmorph
