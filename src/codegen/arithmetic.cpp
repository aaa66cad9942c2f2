#include "codegen/families.h"

namespace zedmorph {

bool translate_scf(source_item&) { return false; }

bool translate_ccf(source_item&) { return false; }

bool translate_neg(source_item&) { return false; }

bool translate_cpl(source_item&) { return false; }

bool translate_add(source_item&, const operand_info&, const operand_info&) { return false; }

bool translate_inc_dec(source_item&, const operand_info&, const operand_info&) { return false; }

}  // namespace zedmorph
