#include "analysis/jump_target.h"

#include "expr/linear_expr.h"
#include "symbols/symbol_table.h"
#include "z80/operand.h"

namespace zedmorph {

bool targets_system_call(const std::string& operand, const operand_shape& shape) {
    std::string name = jump_target_text(operand, shape);
    return resolve_symbol(name) == SYMBOL_SYSTEM_CALL;
}

const source_item* targets_label(const std::string& operand, const operand_shape& shape) {
    const symbol_entry* entry = find_symbol(jump_target_text(operand, shape));
    if (!entry || entry->kind != SYMBOL_LABEL) return nullptr;
    return entry->item;
}

const std::string& transfer_target(const source_item& item, bool conditional) {
    return conditional ? item.operand2 : item.operand1;
}

const operand_shape& transfer_target_shape(const source_item& item, bool conditional) {
    return conditional ? item.shape2 : item.shape1;
}

}  // namespace zedmorph
