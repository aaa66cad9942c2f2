// Numbers written as digits of a base, for the readers of number forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zedmorph {

// The value of `digits` when every one of them is a digit of `base` (up to
// 16; letters in either case); none for no digits. Wraps modulo 2^32.
std::optional<std::uint32_t> digits_in_base(std::string_view digits, unsigned base);

}  // namespace zedmorph
