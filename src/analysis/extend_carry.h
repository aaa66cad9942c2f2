// Under `fast`: where the 68000 extend bit still holds the Z80 carry, so
// that rl, rr, rla, rra, adc and sbc take it from there instead of from the
// flag word.
#pragma once

namespace zedmorph {

// Sets carry_in_extend on every instruction item of item_list that reads
// the carry through X, has its operands in registers, and follows, with no
// label between, an instruction whose translation leaves the Z80 carry in X
// with nothing after it that changes X. Needs the fields of analyze_flags
// and find_kept_flags, and ccr_valid_on_entry of the conditional jumps.
void find_carry_in_extend();

}  // namespace zedmorph
