// Where the address register mirroring a register pair already holds the
// pair's 68000 address, and where it must follow a constant load or a step of
// the pair at once because a later instruction uses the pair as a pointer.
#pragma once

#include "core/item_list.h"

namespace zedmorph {

// Fills pairs_addressed and pair_address_state on every instruction item.
// Needs operand_patched (find_patched_operands).
void track_register_pairs();

}  // namespace zedmorph
