// What the target operand of a jump or call names, for the passes that
// follow control through the program.
#pragma once

#include <string>

#include "codegen/mnemonic.h"
#include "core/item_list.h"

namespace zedmorph {

// A jump, call or return with a condition as its first operand. djnz has
// none: its one operand is the target even where it is spelt like one.
bool has_condition(const source_item& item, mnemonic_id mnemonic);

// The operand that names where a jump, call or djnz goes: the second after
// a condition, else the first.
const std::string& jump_target_operand(const source_item& item, mnemonic_id mnemonic);

// A routine of the support library: it returns to the next instruction with
// flags of its own.
bool targets_system_call(const std::string& operand);

// The label item of a label of the program, or none for any other target.
const source_item* targets_label(const std::string& operand);

}  // namespace zedmorph
