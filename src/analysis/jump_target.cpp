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
// remembers once found.
const symbol_entry* target_entry(item_text operand, const operand_shape& shape) {
    const std::string name = jump_target_text(operand, shape);
    return name == operand.view() ? find_symbol(operand) : find_symbol(name);
}

}  // namespace

bool targets_system_call(item_text operand, const operand_shape& shape) {
    const symbol_entry* entry = target_entry(operand, shape);
    return entry && entry->kind == SYMBOL_SYSTEM_CALL;
}

const source_item* targets_label(item_text operand, const operand_shape& shape) {
    const symbol_entry* entry = target_entry(operand, shape);
    if (!entry || entry->kind != SYMBOL_LABEL) return nullptr;
    return entry->item;
}

const symbol_entry* transfer_target_entry(const source_item& item) {
    const bool conditional = effect_of(item).conditional;
    const item_text& operand = conditional ? item.operand2 : item.operand1;
    // A name as it stands was interned when it was read, and its text keeps
    // the id.
    if (is_plain_name(operand)) return find_symbol(operand);
    return target_entry(operand, transfer_target_shape(item, conditional));
}

bool targets_system_call(const source_item& item) {
    const symbol_entry* entry = transfer_target_entry(item);
    return entry && entry->kind == SYMBOL_SYSTEM_CALL;
}

const source_item* targets_label(const source_item& item) {
    const symbol_entry* entry = transfer_target_entry(item);
    if (!entry || entry->kind != SYMBOL_LABEL) return nullptr;
    return entry->item;
}

item_text transfer_target(const source_item& item, bool conditional) {
    return conditional ? item.operand2 : item.operand1;
}

const operand_shape& transfer_target_shape(const source_item& item, bool conditional) {
    return conditional ? item.shape2 : item.shape1;
}

}  // namespace zedmorph
