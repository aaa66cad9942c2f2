#include "codegen/families.h"

namespace zedmorph {

bool translate_rotate(source_item&, const operand_info&, const operand_info&) { return false; }

bool translate_logic(source_item&, const operand_info&, const operand_info&) { return false; }

bool translate_bit(source_item&, const operand_info&, const operand_info&) { return false; }

}  // namespace zedmorph
