#include "codegen/families.h"

namespace zedmorph {

bool translate_ret(source_item&) { return false; }

bool translate_jump(source_item&, const operand_info&, const operand_info&) { return false; }

bool translate_djnz(source_item&, const operand_info&, const operand_info&) { return false; }

}  // namespace zedmorph
