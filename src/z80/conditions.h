// The Z80 flag conditions and the 68000 branches that test them.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/item_list.h"

namespace zedmorph {

// The Z80's conditions. A 68000 branch tests the first six; pe and po have
// none, and the passes take an instruction written with them as having no
// condition.
enum condition_id : std::uint8_t {
    CONDITION_NONE = 0,
    CONDITION_Z, CONDITION_NZ, CONDITION_C, CONDITION_NC, CONDITION_P, CONDITION_M,
    CONDITION_PE, CONDITION_PO,
};

// Compares as strcmp_nocase does: letter case aside.
condition_id find_condition(std::string_view name);

// Whether a 68000 branch tests the condition (all but pe and po).
bool has_branch(condition_id condition);

// pe or po.
bool is_parity(condition_id condition);

// Whether the condition tests the carry alone (c, nc) rather than the sign
// or the zero flag.
bool tests_carry(condition_id condition);

// The branch taken when the condition is false (to skip over an
// unconditional return, jump or call); "" for no condition.
std::string_view condition_skip_branch(condition_id condition);
std::string_view condition_skip_branch(std::string_view name);

// The branch taken when the condition is true; "" for no condition.
std::string_view condition_branch(condition_id condition);
std::string_view condition_branch(std::string_view name);

}  // namespace zedmorph
