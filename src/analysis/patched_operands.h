// Which instructions self-modifying code patches: those whose label+1 or
// label+2 an operand of the program names, under smc1 or smc2.
#pragma once

#include "core/item_list.h"

namespace zedmorph {

// Sets operand_patched on every instruction item of item_list, and on each
// instruction that names such a byte, the offset and target of the operand
// that names it (operand_patch_offset, operand_patch_target).
void find_patched_operands();

// Sets operand_patch_offset and operand_patch_target of one instruction,
// with the operand_patched marks of item_list as they stand: the pass's
// second step, also for an instruction translated on its own.
void settle_patched_operands(source_item& item);

}  // namespace zedmorph
