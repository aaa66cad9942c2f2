// The Z80 flag conditions and the 68000 branches that test them.
#pragma once

#include <string_view>

namespace zedmorph {

// The branch taken when the condition is false (to skip over an
// unconditional return, jump or call); "" when `name` is no condition.
std::string_view condition_skip_branch(std::string_view name);

// The branch taken when the condition is true; "" when `name` is no condition.
std::string_view condition_branch(std::string_view name);

}  // namespace zedmorph
