#include "expr/linear_expr.h"

#include "symbols/symbol_table.h"

namespace zedmorph {

std::optional<linear_expr> evaluate_expression(std::string&) { return std::nullopt; }

expr_class classify_expression(const std::optional<linear_expr>&) { return EXPR_INVALID; }

int resolve_symbol(std::string& buffer) {
    const symbol_entry* entry = find_symbol(buffer);
    if (!entry) return 0;
    buffer = entry->value;
    return entry->kind;
}

}  // namespace zedmorph
