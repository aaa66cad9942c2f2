#include "expr/linear_expr.h"

namespace zedmorph {

std::optional<linear_expr> evaluate_expression(std::string&) { return std::nullopt; }

expr_class classify_expression(const std::optional<linear_expr>&) { return EXPR_INVALID; }

int resolve_symbol(std::string&) { return 0; }

}  // namespace zedmorph
