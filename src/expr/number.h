// The two number forms an expression knows. Anything else that is not a name
// (0FFh, %1010, 'a') is not recognised as a number.
#pragma once

#include <cstdint>
#include <string_view>

namespace zedmorph {

inline bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal digits; the rest is ignored, so 10h is 10 and 0FFh is 0.
// Wider numbers wrap modulo 2^32.
std::uint32_t decimal_prefix(std::string_view text);

// `text` begins with "$": the hexadecimal digits after it, passing over an
// 0x or 0X right after the "$"; 0 when there are none ("$" alone is 0, not
// the location counter). Wider numbers wrap modulo 2^32.
std::uint32_t dollar_hex(std::string_view text);

}  // namespace zedmorph
