#include "analysis/patched_operands.h"

#include <string>

#include "core/item_list.h"
#include "core/options.h"
#include "expr/linear_expr.h"
#include "expr/memory_operand.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

// label+1 is the first operand byte of the Z80 instruction at label, label+2
// the second (the high byte of a 16-bit immediate).
void mark_patched_target(const std::string& operand, const operand_shape& shape) {
    if (shape.kind != OPERAND_MEMORY && shape.kind != OPERAND_VALUE) return;
    std::string text = operand_text(shape, operand);
    const std::optional<linear_expr> expr = evaluate_expression(text);
    if (!expr || (expr->constant != 1 && expr->constant != 2)) return;
    if (source_item* target = instruction_at_label_plus(expr)) target->operand_patched = 1;
}

}  // namespace

// Without smc1 and smc2 nothing is taken for a patch, and the translations
// stay as they are.
void find_patched_operands() {
    for (source_item* item = item_list.head; item; item = item->next) item->operand_patched = 0;
    if (!options.smc1 && !options.smc2) return;
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->kind != ITEM_INSTRUCTION) continue;
        mark_patched_target(item->operand1, item->shape1);
        mark_patched_target(item->operand2, item->shape2);
    }
}

}  // namespace zedmorph
