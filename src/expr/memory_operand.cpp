#include "expr/memory_operand.h"

namespace zedmorph {

std::string format_memory_operand(std::string& text) { return text; }

int smc_offset(const std::optional<linear_expr>&) { return 0; }

}  // namespace zedmorph
