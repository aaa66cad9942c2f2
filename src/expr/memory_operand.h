// The 68000 operand for a Z80 address expression.
#pragma once

#include <optional>
#include <string>

#include "core/item_list.h"
#include "expr/linear_expr.h"

namespace zedmorph {

// The whole 68000 operand for `expression`, written without its blanks. An
// expression that cannot be evaluated gets the "Confusing expression" warning
// and the non-address form. `patched_operands` (smc1, and ld rr,label+1
// under smc2) applies the self-modifying-code offset.
std::string format_memory_operand(std::string expression, bool patched_operands);

// 2 when the expression is exactly a label plus one and that label heads an
// instruction (self-modifying code patching an operand byte), else 0.
int smc_offset(const std::optional<linear_expr>& expr);

// The instruction that the label of an expression `label+n` stands in
// front of (data between them, or any other shape of expression: none).
source_item* instruction_at_label_plus(const std::optional<linear_expr>& expr);

}  // namespace zedmorph
