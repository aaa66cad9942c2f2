// Which instructions self-modifying code patches: those whose label+1 or
// label+2 an operand of the program names, under smc1 or smc2.
#pragma once

#include <array>
#include <cstdint>

#include "core/item_list.h"

namespace zedmorph {

// Where the operands of an instruction that names a patched byte lead, one
// entry per operand (operand1, operand2). The offset from the Z80 byte that
// the operand names as label+1 or label+2 onto the 68000's copy of the
// patched operand byte (2, else 0); and, where it names label+1 at that
// offset, the instruction at the label. Few instructions name one, so these
// are kept beside the items rather than on each.
struct patched_operand_places {
    std::array<std::int8_t, 2> offset{};
    std::array<const source_item*, 2> target{};
};

// Sets operand_patched on every instruction item of item_list, and for each
// instruction that names such a byte, its patched_operand_places.
void find_patched_operands();

// Settles the patched_operand_places of one instruction, with the
// operand_patched marks of item_list as they stand: the pass's second step,
// also for an instruction translated on its own.
void settle_patched_operands(const source_item& item);

// What the pass settled for the item; all zero for one it did not.
const patched_operand_places& patched_places_of(const source_item& item);

// Drops every settled place (the run reset, and the pass's own start).
void forget_patched_operands();

}  // namespace zedmorph
