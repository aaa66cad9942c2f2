// Digits of a base, as the number readers of conditions and ROM addresses
// take them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/digits.h"

namespace zedmorph {
namespace {

struct digits_case {
    std::string_view digits;
    unsigned base;
    std::optional<std::uint32_t> value;
};

TEST(Digits, EveryDigitMustBelongToTheBase) {
    const digits_case cases[] = {
        {"255", 10, 255u},
        {"fF", 16, 255u},
        {"8000", 16, 0x8000u},
        {"1010", 2, 10u},
        {"", 10, std::nullopt},
        {"12", 2, std::nullopt},
        {"1g", 16, std::nullopt},
        {"9a", 10, std::nullopt},
        // wider numbers wrap modulo 2^32
        {"100000000", 16, 0u},
        {"4294967297", 10, 1u},
    };
    for (const digits_case& c : cases) {
        EXPECT_EQ(digits_in_base(c.digits, c.base), c.value) << c.digits << " base " << c.base;
    }
}

}  // namespace
}  // namespace zedmorph
