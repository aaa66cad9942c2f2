#include "codegen/families.h"

namespace zedmorph {

bool translate_ld(source_item&, const operand_info&, const operand_info&) { return false; }

}  // namespace zedmorph
