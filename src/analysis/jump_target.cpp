#include "analysis/jump_target.h"

#include "codegen/operand.h"
#include "expr/linear_expr.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

bool targets_system_call(std::string_view operand) {
    std::string name = jump_target_text(operand, classify_operand(operand));
    return resolve_symbol(name) == SYMBOL_SYSTEM_CALL;
}

const source_item* targets_label(std::string_view operand) {
    const symbol_entry* entry = find_symbol(jump_target_text(operand, classify_operand(operand)));
    if (!entry || entry->kind != SYMBOL_LABEL) return nullptr;
    return entry->item;
}

namespace {

// Most operands are the target's name as it stands, which the table
// remembers once found.
const symbol_entry* target_entry(item_text operand) {
    const std::string name = jump_target_text(operand, classify_operand(operand));
    return name == operand.view() ? find_symbol(operand) : find_symbol(name);
}

}  // namespace

bool targets_system_call(item_text operand) {
    const symbol_entry* entry = target_entry(operand);
    return entry && entry->kind == SYMBOL_SYSTEM_CALL;
}

const source_item* targets_label(item_text operand) {
    const symbol_entry* entry = target_entry(operand);
    if (!entry || entry->kind != SYMBOL_LABEL) return nullptr;
    return entry->item;
}

}  // namespace zedmorph
