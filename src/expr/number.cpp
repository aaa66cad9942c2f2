/*
 * Turns the leading digits of an operand text into a 32-bit value, stopping at the first character
 * outside the base; unsigned arithmetic makes overflow wrap.
 */
#include "expr/number.h"

namespace zedmorph {

namespace {

// -1 for any other character, which ends the digits in dollar_hex.
int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::uint32_t decimal_prefix(std::string_view text) {
    std::uint32_t value = 0;
    for (char c : text) {
        if (!is_decimal_digit(c)) break;
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

std::uint32_t dollar_hex(std::string_view text) {
    // Drops the "$": "$0x1F" then loses its 0x and reads as 1*16+15 = 31.
    text.remove_prefix(1);
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
    }
    std::uint32_t value = 0;
    for (char c : text) {
        int digit = hex_digit_value(c);
        if (digit < 0) break;
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    return value;
}

}  // namespace zedmorph
