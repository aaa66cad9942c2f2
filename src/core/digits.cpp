#include "core/digits.h"

#include "core/nocase.h"

namespace zedmorph {

namespace {

// A character that is no digit in any base gets a value beyond every base.
unsigned digit_value(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    const char lower = fold_case(c);
    if (lower >= 'a' && lower <= 'f') return static_cast<unsigned>(lower - 'a' + 10);
    return 99;
}

}  // namespace

std::optional<std::uint32_t> digits_in_base(std::string_view digits, unsigned base) {
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const unsigned d = digit_value(c);
        if (d >= base) return std::nullopt;
        value = value * base + d;
    }
    return value;
}

}  // namespace zedmorph
