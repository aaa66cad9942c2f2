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

}  // namespace zedmorph
