// Writing into the flag word only some of the condition codes an instruction
// produced, for the Z80 instructions that keep the other flags as they were.
#pragma once

#include "core/item_list.h"

namespace zedmorph {

// Condition-code bits of the saved status register.
constexpr int CCR_CARRY = 0x01;
constexpr int CCR_OVERFLOW = 0x02;
constexpr int CCR_ZERO = 0x04;
constexpr int CCR_NEGATIVE = 0x08;
constexpr int CCR_EXTEND = 0x10;

// The codes `bits` of the status register as it is now go into the flag word;
// the other bits there stay.
void emit_flag_merge(int bits);

// The same for a status register captured into d0 earlier.
void emit_captured_flag_merge(int bits);

// After an instruction that the Z80 lets keep some flags: where a later
// instruction may read them (keep_flags), only the codes `made` go into the
// flag word; elsewhere the flags are saved whole, as any instruction's are.
void emit_made_flags(const source_item& item, int made);

}  // namespace zedmorph
