// What the target operand of a jump or call names, for the passes that
// follow control through the program.
#pragma once

#include <string>

#include "core/item_list.h"

namespace zedmorph {

// Each takes an instruction's operand with the shape decoded from it.

// A routine of the support library: it returns to the next instruction with
// flags of its own.
bool targets_system_call(const std::string& operand, const operand_shape& shape);

// The label item of a label of the program, or none for any other target.
const source_item* targets_label(const std::string& operand, const operand_shape& shape);

// The target of a transfer: after a condition the second operand, else the
// first.
const std::string& transfer_target(const source_item& item, bool conditional);
const operand_shape& transfer_target_shape(const source_item& item, bool conditional);

}  // namespace zedmorph
