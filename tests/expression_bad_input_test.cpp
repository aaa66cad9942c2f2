// Input that no real program holds, which must still give a result or none:
// deep nesting, long chains of equates, huge sums and bytes of garbage.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/blanks.h"
#include "core/item_list.h"
#include "core/options.h"
#include "expr/memory_operand.h"
#include "support/fresh_run.h"
#include "support/translate_harness.h"
#include "symbols/definitions.h"
#include "z80/conditions.h"
#include "z80/instruction.h"
#include "z80/operand.h"

namespace zedmorph {
namespace {

// Appends piece to an empty string times times, so a count of 0 gives an empty string; the reserve
// covers the whole result up front, even at 100000 copies.
std::string repeat(std::string_view piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

// The labels "label" and "Label" differ only in case, which HugeSums uses to make like terms
// cancel and merge. Each label is followed by a nop, and port is a constant equate for the
// constant-only sums.
class BadInput : public test::fresh_run {
protected:
    void SetUp() override {
        fresh_run::SetUp();
        for (const char* name : {"label", "Label", "code"}) {
            define_label(name);
            append_instruction("nop");
        }
        define_equate("port", "= $8000");
    }
    // Takes the text by value because evaluate_expression strips blanks from its argument in
    // place, so a caller's string stays as written.
    static std::optional<linear_expr> evaluate(std::string text) {
        return evaluate_expression(text);
    }
};

TEST_F(BadInput, DeepParentheses) {
    // Each shape runs at both depths, so the deeper run checks that the result does not change
    // once nesting grows tenfold.
    for (std::size_t depth : {10000u, 100000u}) {
        std::optional<linear_expr> expr =
            evaluate(repeat("(", depth) + "label+1" + repeat(")", depth));
        ASSERT_TRUE(expr) << depth;
        EXPECT_EQ(1, expr->constant);
        ASSERT_EQ(1u, expr->terms.size());
        EXPECT_EQ("label", expr->terms[0].name);

        // label appears depth times in the prefix plus once in the middle. At depth 2,
        // "(label+(label+label))" gives a coefficient of 3.
        expr = evaluate(repeat("(label+", depth) + "label" + repeat(")", depth));
        ASSERT_TRUE(expr) << depth;
        ASSERT_EQ(1u, expr->terms.size());
        EXPECT_EQ(static_cast<std::int32_t>(depth + 1), expr->terms[0].coefficient);

        expr = evaluate(repeat("(1+", depth) + "1" + repeat(")", depth));
        ASSERT_TRUE(expr) << depth;
        EXPECT_EQ(static_cast<std::int32_t>(depth + 1), expr->constant);

        // The cases give no value: opening parentheses never closed, closers with nothing open,
        // empty pairs, and one ")" more than was opened.
        EXPECT_FALSE(evaluate(repeat("(", depth) + "label")) << depth;
        EXPECT_FALSE(evaluate(repeat(")", depth))) << depth;
        EXPECT_FALSE(evaluate(repeat("()", depth))) << depth;
        EXPECT_FALSE(evaluate(repeat("(", depth) + "label" + repeat(")", depth + 1))) << depth;

        // A register wrapped in any depth of parentheses is still read as a memory operand.
        std::string operand = repeat("(", depth) + "hl" + repeat(")", depth);
        EXPECT_EQ(OPERAND_MEMORY, classify_operand(operand).kind);
    }
}

// e_i is e_(i-1)+1, so e9999 is label plus 9999. d_i is 2^i times label.
TEST_F(BadInput, LongChainsOfEquates) {
    const int length = 10000;
    define_equate("e0", "= label");
    define_equate("d0", "= label");
    for (int i = 1; i < length; ++i) {
        std::string previous = std::to_string(i - 1);
        define_equate("e" + std::to_string(i), "= e" + previous + " + 1");
        // Each doubles the one before: without remembering what it has
        // evaluated, the evaluator would need 2^10000 steps.
        define_equate("d" + std::to_string(i), "= d" + previous + "+d" + previous);
        // A ring: c0 refers to c1, ..., c9999 back to c0.
        define_equate("c" + std::to_string(i - 1), "=c" + std::to_string(i));
    }
    // Closes the ring so that c9999 refers back to c0 and no member of it ever reaches a value.
    define_equate("c" + std::to_string(length - 1), "=c0");

    std::optional<linear_expr> expr = evaluate("e9999");
    ASSERT_TRUE(expr);
    EXPECT_EQ(9999, expr->constant);
    ASSERT_EQ(1u, expr->terms.size());
    EXPECT_EQ(1, expr->terms[0].coefficient);
    // Evaluating the chain rewrites each stored value without its blanks, as the stored text of e1
    // shows.
    EXPECT_EQ("e0+1", find_symbol("e1")->value);

    expr = evaluate("d31");
    ASSERT_TRUE(expr);
    ASSERT_EQ(1u, expr->terms.size());
    // d31 is 2^31 times label, which in 32 bits is INT32_MIN.
    EXPECT_EQ(INT32_MIN, expr->terms[0].coefficient);
    // 2^32 times the label wraps to nothing.
    expr = evaluate("d9999");
    ASSERT_TRUE(expr);
    EXPECT_EQ(0, expr->constant);
    EXPECT_TRUE(expr->terms.empty());

    // A ring gives no value even when it is only one operand of a sum.
    EXPECT_FALSE(evaluate("c0"));
    EXPECT_FALSE(evaluate("c5000+1"));
}

TEST_F(BadInput, HugeSums) {
    const std::size_t count = 100000;
    std::string distinct;
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = "t" + std::to_string(i);
        define_label(name);
        distinct += (i ? "+" : "") + name;
    }
    std::optional<linear_expr> expr = evaluate(distinct);
    ASSERT_TRUE(expr);
    ASSERT_EQ(count, expr->terms.size());
    // Each new right-hand term goes to the front, so the last name written leads and t0 ends the
    // list.
    EXPECT_EQ("t99999", expr->terms.front().name);
    EXPECT_EQ("t0", expr->terms.back().name);
    EXPECT_EQ(EXPR_COMPLEX, classify_expression(expr));

    // Subtracting the same sum cancels and drops every t term, leaving label alone, which is an
    // address.
    expr = evaluate(distinct + "-(" + distinct + ")+label");
    ASSERT_TRUE(expr);
    ASSERT_EQ(1u, expr->terms.size());
    EXPECT_EQ(EXPR_ADDRESS, classify_expression(expr));

    expr = evaluate("label" + repeat("+label", count - 1));
    ASSERT_TRUE(expr);
    ASSERT_EQ(1u, expr->terms.size());
    EXPECT_EQ(static_cast<std::int32_t>(count), expr->terms[0].coefficient);

    // Every second step cancels and drops the term; it comes back under the
    // name written next.
    expr = evaluate("label" + repeat("-Label+label", count));
    ASSERT_TRUE(expr);
    ASSERT_EQ(1u, expr->terms.size());
    EXPECT_EQ("label", expr->terms[0].name);

    // The constant is 1 + 100000*2*32768 = 6553600001. Taken modulo 2^32 as signed, that is
    // -2036334591, and the expected value wraps the same way.
    expr = evaluate("1" + repeat("*1", count) + repeat("+2*port", count));
    ASSERT_TRUE(expr);
    EXPECT_EQ(static_cast<std::int32_t>(1u + count * 2u * 0x8000u), expr->constant);
}

// Operands made of arbitrary bytes, biased towards the characters that the
// evaluator and the classifier look for.
TEST_F(BadInput, GarbageBytes) {
    using namespace std::literals;
    // The "\0"sv piece keeps its NUL byte as one character. A plain "\0" would be read as an empty
    // C string.
    static const std::string_view pieces[] = {
        "(", ")", "+", "-", "*", "/", "$", "0x", "9", "F", " ", "\t", "&",
        "label", "Label", "port", "code", "hl", "ix+", "h", ",", "'", "\0"sv, "\xff",
    };
    // This is a xorshift32 generator with a fixed nonzero seed, so every run builds the same 3000
    // inputs. A seed of zero would stay zero.
    std::uint32_t state = 2463534242u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        std::size_t length = next() % 200;
        for (std::size_t i = 0; i < length; ++i) {
            // One character in four is a raw byte from 0 to 255, and the rest come from the
            // pieces.
            if (next() % 4 == 0) {
                text += static_cast<char>(next() & 0xFF);
            } else {
                text += pieces[next() % std::size(pieces)];
            }
        }
        // The rounds cycle through all four turbo and smc1 combinations, one every four rounds.
        options.turbo = round % 2;
        options.smc1 = (round / 2) % 2;

        std::string first = text;
        std::string second = text;
        // A second evaluation of the same text, after the first may have rewritten equates' stored
        // values, must agree on whether a value exists, on its constant and on its term count.
        std::optional<linear_expr> a = evaluate_expression(first);
        std::optional<linear_expr> b = evaluate_expression(second);
        // Blanks stay only inside quotes, so removing them again changes nothing.
        if (text.find_first_of("'\"") == std::string::npos) {
            EXPECT_EQ(first.find_first_of(" \t"), std::string::npos);
        }
        // Blank removal applied to text already evaluated must leave it unchanged.
        std::string again = first;
        remove_blanks(again);
        EXPECT_EQ(first, again);
        ASSERT_EQ(a.has_value(), b.has_value()) << text;
        if (a) {
            EXPECT_EQ(a->constant, b->constant);
            EXPECT_EQ(a->terms.size(), b->terms.size());
        }
        // These results are not checked; the calls only have to return on any input.
        classify_expression(a);
        smc_offset(a);

        std::string operand_text = text;
        test::capture([&] { format_memory_operand(operand_text, options.smc1 != 0); });
        classify_operand(text);
        condition_skip_branch(text);
        condition_branch(text);
    }
}

}  // namespace
}  // namespace zedmorph
