// Where an instruction that the Z80 lets keep some flags (the carry across
// inc, dec and bit; sign and zero across rlca, rrca, rla and rra) must keep
// them in the translation, because a later instruction may read them.
#pragma once

namespace zedmorph {

// Sets keep_flags on every instruction item of item_list.
void find_kept_flags();

}  // namespace zedmorph
