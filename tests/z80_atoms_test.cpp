// The lexical atoms of Z80 text: every number form, the bad forms, name
// characters, the location counter and character constants.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "expr/z80_atoms.h"

namespace zedmorph {
namespace {

// A value of nullopt stands for "not a number"; every case in the next test has a value.
struct number_case {
    std::string_view word;
    std::optional<std::uint32_t> value;
};

// The accepted forms are: plain decimal, $ or 0x for hex, a trailing h for hex with a leading
// digit (hence "0FFh"), and % or a trailing b for binary. "1bh" reads as hex 27 because the h
// suffix wins over b, and "0b" reads as binary zero.
TEST(Z80Atoms, ReadsEveryNumberForm) {
    const number_case cases[] = {
        {"255", 255u},      {"0", 0u},          {"$FF", 255u},     {"$ff", 255u},
        {"0xFF", 255u},     {"0X1f", 31u},      {"0FFh", 255u},    {"0ffH", 255u},
        {"10h", 16u},       {"%101", 5u},       {"101b", 5u},      {"101B", 5u},
        {"0b", 0u},         {"1bh", 27u},       {"0x1b", 27u},     {"8000h", 0x8000u},
        // wider numbers wrap modulo 2^32
        {"4294967297", 1u}, {"$100000001", 1u},
    };
    for (const number_case& c : cases) EXPECT_EQ(number_value(c.word), c.value) << c.word;
}

TEST(Z80Atoms, RefusesWhatIsNoNumber) {
    // The refusals show the rules: "FFh" has no leading digit, "12b" has a non-binary digit, "9a"
    // has no suffix, "-1" has a sign the atom does not take, and "$0x10" mixes two prefixes
    // (dollar_hex below reads it anyway).
    for (std::string_view word : {"", "$", "%", "0x", "h", "FFh", "abc", "12b", "%102", "$G",
                                  "9a", "0x1G", "1.5", "'a'", "-1", "$0x10"}) {
        EXPECT_EQ(number_value(word), std::nullopt) << word;
    }
}

struct form_case {
    std::string_view word;
    unsigned base;
    std::string_view digits;
};

// The form alone, as the gas spelling rewrites it: the digits are not checked.
TEST(Z80Atoms, TellsTheFormOfANumberWord) {
    // A trailing h is taken even over non-hex digits ("1Gh"), but a trailing b only when the rest
    // is binary, so "12b" stays decimal with its b. A bare "0x" stays decimal, and "0x1b" is hex,
    // not binary.
    const form_case cases[] = {
        {"12", 10, "12"},  {"0FFh", 16, "0FF"}, {"0x1F", 16, "1F"}, {"101b", 2, "101"},
        {"12b", 10, "12b"}, {"0x", 10, "0x"},  {"1Gh", 16, "1G"},  {"$7F", 16, "7F"},
        {"%11", 2, "11"},  {"0x1b", 16, "1b"},  {"5", 10, "5"},
    };
    for (const form_case& c : cases) {
        const number_form form = number_form_of(c.word);
        EXPECT_EQ(c.base, form.base) << c.word;
        EXPECT_EQ(c.digits, form.digits) << c.word;
    }
}

TEST(Z80Atoms, NameCharacters) {
    // Letters and underscore start a name and digits only continue one. '.', '?' and '@' are not
    // name characters but can start a wide name, and a digit can continue a wide name but not
    // start one.
    for (char c : {'a', 'Z', '_'}) EXPECT_TRUE(is_name_start(c)) << c;
    for (char c : {'0', '9', '$', '.', '@', '?', '\'', ' '}) EXPECT_FALSE(is_name_start(c)) << c;
    for (char c : {'a', '0', '_'}) EXPECT_TRUE(is_name_char(c)) << c;
    for (char c : {'.', '?', '@'}) {
        EXPECT_FALSE(is_name_char(c)) << c;
        EXPECT_TRUE(is_wide_name_start(c)) << c;
    }
    EXPECT_TRUE(is_wide_name_char('7'));
    EXPECT_FALSE(is_wide_name_start('7'));
}

struct end_case {
    std::string_view text;
    std::size_t from;
    std::size_t end;
};

TEST(Z80Atoms, AWordRunsOverItsPrefixAndNameCharacters) {
    // atom_end starts at from and runs over one leading $ or % and then name characters. It
    // returns from itself when there is no atom ("+" gives 0), and a lone "$" ends at 1. "0FFh*2"
    // ends at 4, just past the h.
    const end_case cases[] = {
        {"$FF+1", 0, 3}, {"%101)", 0, 4}, {"0FFh*2", 0, 4}, {"a_1 b", 0, 3},
        {"x+label", 2, 7}, {"+", 0, 0},   {"$", 0, 1},      {"(1)", 1, 2},
    };
    for (const end_case& c : cases) EXPECT_EQ(c.end, atom_end(c.text, c.from)) << c.text;
}

TEST(Z80Atoms, TheLocationCounterIsADollarStandingAlone) {
    // A dollar counts only when no name character follows it, so "$2" and "$a" are numbers or
    // words, and the position given must hold the dollar.
    EXPECT_TRUE(is_location_counter("$", 0));
    EXPECT_TRUE(is_location_counter("$+2", 0));
    EXPECT_TRUE(is_location_counter("label-$", 6));
    EXPECT_FALSE(is_location_counter("$2", 0));
    EXPECT_FALSE(is_location_counter("$a", 0));
    EXPECT_FALSE(is_location_counter("1+2", 1));
}

TEST(Z80Atoms, ACharacterConstantIsOneCharacterBetweenTwoQuotes) {
    // The constant must be exactly one character between two matching quotes of either kind,
    // starting at from. So "'''" yields the quote, while a second character, mismatched quotes, a
    // missing closing quote or a non-quote at from all give nullopt.
    EXPECT_EQ(character_constant("'A'", 0), std::optional<unsigned char>('A'));
    EXPECT_EQ(character_constant("1+\"z\"", 2), std::optional<unsigned char>('z'));
    EXPECT_EQ(character_constant("'''", 0), std::optional<unsigned char>('\''));
    EXPECT_EQ(character_constant("'ab'", 0), std::nullopt);
    EXPECT_EQ(character_constant("'a\"", 0), std::nullopt);
    EXPECT_EQ(character_constant("'a", 0), std::nullopt);
    EXPECT_EQ(character_constant("a'b'", 0), std::nullopt);
}

// The operand evaluator's two forms, read leniently.
TEST(Z80Atoms, TheEvaluatorsOwnForms) {
    // decimal_prefix reads leading decimal digits and stops at the first other character: "10h"
    // gives 10 and "0FFh" gives 0.
    EXPECT_EQ(10u, decimal_prefix("10h"));
    EXPECT_EQ(0u, decimal_prefix("0FFh"));
    EXPECT_EQ(123u, decimal_prefix("123"));
    // dollar_hex reads hex digits after the dollar and stops at the first non-hex character:
    // "$abG1" gives 0xAB and a lone "$" gives 0. As the next lines show, it also reads "$0x10" as
    // 16.
    EXPECT_EQ(255u, dollar_hex("$FF"));
    EXPECT_EQ(16u, dollar_hex("$0x10"));
    EXPECT_EQ(0u, dollar_hex("$"));
    EXPECT_EQ(0xABu, dollar_hex("$abG1"));
}

}  // namespace
}  // namespace zedmorph
