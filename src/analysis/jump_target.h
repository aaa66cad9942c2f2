// What the target operand of a jump or call names, for the passes that
// follow control through the program.
#pragma once

#include <string>

#include "core/item_list.h"

namespace zedmorph {

// A routine of the support library: it returns to the next instruction with
// flags of its own.
bool targets_system_call(const std::string& operand);

// The label item of a label of the program, or none for any other target.
const source_item* targets_label(const std::string& operand);

}  // namespace zedmorph
