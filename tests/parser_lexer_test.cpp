/*
 * Unit tests of the lexer's scanning functions, called directly on strings. Each function takes a
 * text and a start position and returns the position where it stopped, with no_position meaning
 * nothing was left to scan. The copy functions also overwrite an output string; each case seeds it
 * with "stale" so that an empty result proves the string was replaced. Cases table the text,
 * start, expected copy and stop position.
 */
#include <gtest/gtest.h>

#include "parser/lexer.h"

namespace zedmorph {
namespace {

constexpr std::size_t none = no_position;

TEST(Lexer, SkipBlanksStopsAtTheFirstOtherCharacter) {
    EXPECT_EQ(2u, skip_blanks(" \tx", 0));
    EXPECT_EQ(1u, skip_blanks("a,b", 1));
    // Text holding only blanks, or none at all, gives no_position rather than its length.
    EXPECT_EQ(none, skip_blanks(" \t ", 0));
    EXPECT_EQ(none, skip_blanks("", 0));
}

struct scan_case {
    const char* text;
    std::size_t from;
    const char* expected;
    std::size_t stop;
};

TEST(Lexer, CopyWordEndsAtBlankOrCommaOutsideParentheses) {
    const scan_case cases[] = {
        {"ld a,b", 0, "ld", 2},
        {"a,b", 0, "a", 1},
        {"ROM_CALL( x , y ) rest", 0, "ROM_CALL(x,y)", 17},
        {"(a b", 0, "(ab", 4},       // never closed: runs to the end
        {")a b", 0, ")ab", 4},       // below zero: runs to the end
        {"x)(y z", 0, "x)(y", 4},    // back at zero after "(": a blank ends it
        {"", 0, "", 0},
        {" x", 0, "", 0},
    };
    for (const scan_case& c : cases) {
        std::string word = "stale";
        EXPECT_EQ(c.stop, copy_word(c.text, c.from, word)) << c.text;
        EXPECT_EQ(c.expected, word) << c.text;
    }
}

TEST(Lexer, NextWordPassesOverBlanksAndCommas) {
    const scan_case cases[] = {
        {" ,, a+1 b", 0, "a+1", 7},
        {" , \t", 0, "", 4},
        {"label+2, 3", 7, "3", 10},
    };
    for (const scan_case& c : cases) {
        std::string word = "stale";
        EXPECT_EQ(c.stop, next_word(c.text, c.from, word)) << c.text;
        EXPECT_EQ(c.expected, word) << c.text;
    }
}

TEST(Lexer, CopyOperandRunsToTheCommaAndDropsBlanks) {
    const scan_case cases[] = {
        {" a , b", 0, "a", 4},
        {"(ix + 3), a", 0, "(ix+3)", 9},
        {"a", 0, "a", 1},
        {"\"a,b\"", 0, "\"a", 3},   // quotes do not protect a comma
        {"(a,b)", 0, "(a", 3},      // nor do parentheses
        {"   ", 0, "", none},
        {"a,", 2, "", none},
    };
    for (const scan_case& c : cases) {
        std::string operand = "stale";
        EXPECT_EQ(c.stop, copy_operand(c.text, c.from, operand)) << c.text;
        EXPECT_EQ(c.expected, operand) << c.text;
    }
    std::string operand = "stale";
    // A start of no_position returns no_position and clears the operand.
    EXPECT_EQ(none, copy_operand("a", none, operand));
    EXPECT_EQ("", operand);
}

TEST(Lexer, CopyDataOperandKeepsQuotedRunsWhole) {
    const scan_case cases[] = {
        {" \"a, b\" , 1", 0, "\"a, b\"", 9},
        {"1 + 2", 0, "1+2", 5},
        {"'a,b'", 0, "'a'", 3},         // a quote closes before the comma, or 'a is a
        {"'a''b'", 0, "'a''b'", 6},     // character without its closing quote
        {"\"abc", 0, "\"abc", 4},       // unclosed: takes the rest
        {"x\"a b\"y,z", 0, "x\"a b\"y", 8},
        {"\"\"", 0, "\"\"", 2},
        {"  ", 0, "", none},
    };
    for (const scan_case& c : cases) {
        std::string operand = "stale";
        EXPECT_EQ(c.stop, copy_data_operand(c.text, c.from, operand)) << c.text;
        EXPECT_EQ(c.expected, operand) << c.text;
    }
}

}  // namespace
}  // namespace zedmorph
