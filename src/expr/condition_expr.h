// The expression of an #if: numbers, defined constants and equates, with
// the C-like operators the dialect's sources use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zedmorph {

// The value, computed in 32 bits that wrap; nullopt when the text is
// malformed, divides by zero, uses a name that has no value yet, or would
// take more than `step_allowance` steps (a step an operand, and one a byte
// of each definition read). `steps_taken` receives the steps spent, at
// most the allowance.
std::optional<std::int32_t> evaluate_condition(std::string_view text, std::size_t step_allowance,
                                               std::size_t& steps_taken);

// The name is defined by #define, or as a label or equate met so far.
bool name_is_defined(std::string_view name);

}  // namespace zedmorph
