// The expression of an #if: numbers, defined constants and equates, with
// the C-like operators the dialect's sources use.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zedmorph {

// The value, computed in 32 bits that wrap; nullopt when the text is
// malformed, divides by zero or uses a name that has no value yet.
std::optional<std::int32_t> evaluate_condition(std::string_view text);

// The name is defined by #define, or as a label or equate met so far.
bool name_is_defined(std::string_view name);

}  // namespace zedmorph
