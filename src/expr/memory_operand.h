// The 68000 operand for a Z80 address expression.
#pragma once

#include <optional>
#include <string>

#include "expr/linear_expr.h"

namespace zedmorph {

// `text` loses its blanks in place; the result is the whole 68000 operand.
// An expression that cannot be evaluated gets the "Confusing expression"
// warning and the non-address form.
std::string format_memory_operand(std::string& text);

// The same, with the self-modifying-code offset applied when
// `patched_operands` is set rather than under smc1 alone.
std::string format_memory_operand(std::string& text, bool patched_operands);

// 2 when the expression is exactly a label plus one and that label heads an
// instruction (self-modifying code patching an operand byte), else 0.
int smc_offset(const std::optional<linear_expr>& expr);

}  // namespace zedmorph
