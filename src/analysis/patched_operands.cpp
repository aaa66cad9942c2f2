#include "analysis/patched_operands.h"

#include <string>

#include "codegen/operand.h"
#include "core/item_list.h"
#include "core/options.h"
#include "expr/linear_expr.h"
#include "expr/memory_operand.h"

namespace zedmorph {

namespace {

// label+1 is the first operand byte of the Z80 instruction at label, label+2
// the second (the high byte of a 16-bit immediate).
void mark_patched_target(std::string_view operand) {
    const operand_info info = classify_operand(operand);
    if (info.kind != OPERAND_MEMORY && info.kind != OPERAND_VALUE) return;
    std::string text = info.text;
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
        mark_patched_target(item->operand1);
        mark_patched_target(item->operand2);
    }
}

}  // namespace zedmorph
