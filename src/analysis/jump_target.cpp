#include "analysis/jump_target.h"

#include <string>

#include "expr/linear_expr.h"
#include "expr/z80_atoms.h"
#include "symbols/symbol_table.h"
#include "z80/effects.h"
#include "z80/operand.h"

namespace zedmorph {

bool targets_system_call(std::string_view operand, const operand_shape& shape) {
    std::string name = jump_target_text(operand, shape);
    return resolve_symbol(name) == SYMBOL_SYSTEM_CALL;
}

const source_item* targets_label(std::string_view operand, const operand_shape& shape) {
    const symbol_entry* entry = find_symbol(jump_target_text(operand, shape));
    if (!entry || entry->kind != SYMBOL_LABEL) return nullptr;
    return entry->item;
}

namespace {

// Most operands are the target's name as it stands, which the table
// remembers once found. The passes ask only the kind and the label item,
// which the table keeps by id apart from its records.
bool target_id(item_text operand, const operand_shape& shape, std::uint32_t& id) {
    const std::string name = jump_target_text(operand, shape);
    return name == operand.view() ? symbols.defined_id(operand, id) : symbols.defined_id(name, id);
}

// Sets `id` when the name found is a label's, and leaves it as it was for
// any other target.
bool label_found(bool found, std::uint32_t found_id, std::uint32_t& id) {
    if (!found || symbols.kind_of(found_id) != SYMBOL_LABEL) return false;
    id = found_id;
    return true;
}

}  // namespace

// A name as it stands was interned once the program was read, and its
// text keeps the id.
bool transfer_target_id(const source_item& item, std::uint32_t& id) {
    const bool conditional = effect_of(item).conditional;
    const item_text& operand = conditional ? item.operand2 : item.operand1;
    if (is_plain_name(operand)) return symbols.defined_id(operand, id);
    return target_id(operand, transfer_target_shape(item, conditional), id);
}

bool targets_system_call(item_text operand, const operand_shape& shape) {
    std::uint32_t id = 0;
    return target_id(operand, shape, id) && symbols.kind_of(id) == SYMBOL_SYSTEM_CALL;
}

const source_item* targets_label(item_text operand, const operand_shape& shape) {
    std::uint32_t id = 0;
    return targets_label_id(operand, shape, id) ? symbols.item_of(id) : nullptr;
}

const symbol_entry* transfer_target_entry(const source_item& item) {
    std::uint32_t id = 0;
    return transfer_target_id(item, id) ? symbols.entry(id) : nullptr;
}

bool targets_system_call(const source_item& item) {
    std::uint32_t id = 0;
    return transfer_target_id(item, id) && symbols.kind_of(id) == SYMBOL_SYSTEM_CALL;
}

const source_item* targets_label(const source_item& item) {
    std::uint32_t id = 0;
    return targets_label_id(item, id) ? symbols.item_of(id) : nullptr;
}

bool targets_label_id(const source_item& item, std::uint32_t& id) {
    std::uint32_t found = 0;
    const bool known = transfer_target_id(item, found);
    return label_found(known, found, id);
}

bool targets_label_id(item_text operand, const operand_shape& shape, std::uint32_t& id) {
    std::uint32_t found = 0;
    const bool known = target_id(operand, shape, found);
    return label_found(known, found, id);
}

item_text transfer_target(const source_item& item, bool conditional) {
    return conditional ? item.operand2 : item.operand1;
}

const operand_shape& transfer_target_shape(const source_item& item, bool conditional) {
    return conditional ? item.shape2 : item.shape1;
}

}  // namespace zedmorph
