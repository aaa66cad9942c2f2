// What the target operand of a jump or call names, for the passes that
// follow control through the program.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/item_list.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

// Each takes an instruction's operand with the shape decoded from it.

// A routine of the support library: it returns to the next instruction with
// flags of its own.
bool targets_system_call(std::string_view operand, const operand_shape& shape);

// The label item of a label of the program, or none for any other target.
const source_item* targets_label(std::string_view operand, const operand_shape& shape);

// The same for an operand of an item: the name is looked up once for all
// the passes that ask.
bool targets_system_call(item_text operand, const operand_shape& shape);
const source_item* targets_label(item_text operand, const operand_shape& shape);

// The same for the transfer target of an instruction (after a condition
// the second operand, else the first): a target written as a plain name
// was interned once the program was read and is found by the id its text
// keeps.
bool targets_system_call(const source_item& item);
const source_item* targets_label(const source_item& item);
const symbol_entry* transfer_target_entry(const source_item& item);
// The id of the defined name a transfer targets, if any, for a pass that
// reads the table's facts by id (symbol_table::kind_of, item_of).
bool transfer_target_id(const source_item& item, std::uint32_t& id);

// The symbol id of the label of the program that a transfer targets, if
// its target is one, for a pass that places labels by id (label_places);
// `id` is left as it was for any other target.
bool targets_label_id(const source_item& item, std::uint32_t& id);
bool targets_label_id(item_text operand, const operand_shape& shape, std::uint32_t& id);

// The target of a transfer: after a condition the second operand, else the
// first.
item_text transfer_target(const source_item& item, bool conditional);
const operand_shape& transfer_target_shape(const source_item& item, bool conditional);

}  // namespace zedmorph
