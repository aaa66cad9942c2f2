/*
 * Reads the number forms and other atoms declared alongside. number_form_of picks a base from a
 * prefix or suffix and leaves the digits unchecked, and number_value first checks the leading
 * character and then hands those digits to digits_in_base. decimal_prefix and dollar_hex are the
 * operand evaluator's narrower readers, which stop at the first character outside their base.
 */
#include "expr/z80_atoms.h"

#include "core/digits.h"

namespace zedmorph {

namespace {

// Only dollar_hex calls this, after is_hex_digit has passed c, so anything that is neither a
// decimal digit nor a lowercase a to f must be an uppercase A to F.
unsigned hex_digit_value(char c) {
    if (is_decimal_digit(c)) return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    return static_cast<unsigned>(c - 'A' + 10);
}

// lower - 'a' + 'A' shifts the lowercase letter into the uppercase range, so lower_is(c, 'x')
// matches both x and X.
bool lower_is(char c, char lower) { return c == lower || c == lower - 'a' + 'A'; }

}  // namespace

number_form number_form_of(std::string_view word) {
    if (!word.empty() && word[0] == '$') return {16, word.substr(1)};
    if (!word.empty() && word[0] == '%') return {2, word.substr(1)};
    // The size above 2 demands something after the 0x, so "0x" alone falls through and stays
    // decimal.
    if (word.size() > 2 && word[0] == '0' && lower_is(word[1], 'x')) return {16, word.substr(2)};
    if (word.size() > 1) {
        const std::string_view before = word.substr(0, word.size() - 1);
        // The prefixes are tested first, so "0x1b" is hexadecimal 1b, not binary. With "0FFh" the
        // result is base 16 with the digits "0FF".
        if (lower_is(word.back(), 'h')) return {16, before};
        if (lower_is(word.back(), 'b') && before.find_first_not_of("01") == std::string_view::npos) {
            return {2, before};
        }
    }
    return {10, word};
}

std::optional<std::uint32_t> number_value(std::string_view word) {
    // A word that starts with a letter, such as FFh, is not a number here, even though
    // number_form_of would read it as hexadecimal.
    if (word.empty() || !(is_decimal_digit(word[0]) || word[0] == '$' || word[0] == '%')) {
        return std::nullopt;
    }
    const number_form form = number_form_of(word);
    return digits_in_base(form.digits, form.base);
}

std::size_t atom_end(std::string_view text, std::size_t from) {
    std::size_t end = from;
    if (end < text.size() && (text[end] == '$' || text[end] == '%')) ++end;
    while (end < text.size() && is_name_char(text[end])) ++end;
    return end;
}

std::uint32_t decimal_prefix(std::string_view text) {
    std::uint32_t value = 0;
    for (char c : text) {
        if (!is_decimal_digit(c)) break;
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

std::uint32_t dollar_hex(std::string_view text) {
    text.remove_prefix(1);
    // "$0x1F" reads as 31, and "$" alone reads as 0.
    if (text.size() >= 2 && text[0] == '0' && lower_is(text[1], 'x')) text.remove_prefix(2);
    std::uint32_t value = 0;
    for (char c : text) {
        if (!is_hex_digit(c)) break;
        value = value * 16u + hex_digit_value(c);
    }
    return value;
}

}  // namespace zedmorph
