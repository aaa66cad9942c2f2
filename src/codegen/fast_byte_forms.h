// The faster forms under `fast` for bytes in the high halves of the pairs.
#pragma once

#include "z80/mnemonic.h"
#include "z80/operand.h"
#include "core/item_list.h"

namespace zedmorph {

// Writes the fast form of the instruction and returns true, or writes
// nothing and returns false when another form is to be written.
bool translate_fast_byte_form(mnemonic_id m, source_item& item, const operand_info& op1);

}  // namespace zedmorph
