// The name a jump, call or djnz transfers control to, resolved once when
// the instruction is read: the passes that follow control (and the
// translator) read the target's record by its id instead of searching the
// table for the text at every visit.
#pragma once

#include "core/item_list.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

// Interns the target that the instruction's transfer names (after a
// condition the second operand, else the first), as the passes read it.
void intern_transfer_target(source_item& item);

// The defined entry that the instruction's transfer target names, or none.
// An item made after reading is looked up by its text.
const symbol_entry* transfer_target_entry(const source_item& item);

}  // namespace zedmorph
