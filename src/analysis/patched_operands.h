// Which instructions self-modifying code patches: those whose label+1 or
// label+2 an operand of the program names, under smc1 or smc2.
#pragma once

namespace zedmorph {

// Sets operand_patched on every instruction item of item_list.
void find_patched_operands();

}  // namespace zedmorph
