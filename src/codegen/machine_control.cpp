#include "codegen/families.h"

namespace zedmorph {

bool translate_halt(source_item&) { return false; }

bool translate_ex(source_item&) { return false; }

bool translate_nop(source_item&) { return false; }

bool translate_block_move(source_item&) { return false; }

bool translate_in(source_item&, const operand_info&, const operand_info&) { return false; }

bool translate_out(source_item&, const operand_info&, const operand_info&) { return false; }

bool translate_push(source_item&, const operand_info&, const operand_info&) { return false; }

bool translate_pop(source_item&, const operand_info&, const operand_info&) { return false; }

}  // namespace zedmorph
