// Under fast: where the value of a register pair is dead, so that a load or
// step of the pair that its address register follows need not change the
// pair's data register at all.
#pragma once

namespace zedmorph {

// Sets pair_value_dead on each ld rr,nn and inc or dec of a pair whose
// address register follows it (PAIR_ADDR_FOLLOW) where every path writes
// both halves of the pair before anything may read its data register. A
// pointer use whose address register is valid reads only that; a system
// call, a return and a jump that is not followed read every pair. Needs
// the fields of track_register_pairs.
void mark_dead_pair_values();

}  // namespace zedmorph
