// Under fast: calls that the return right after them ends. The call becomes
// a jump to the routine, which then returns straight to the caller's caller
// (bra or jmp 12 clock periods instead of jsr or bsr and rts, 34 to 36); the
// return stays only where something else reaches it.
#pragma once

#include "core/item_list.h"

namespace zedmorph {

// Sets tail_call on each call item of item_list that is written as a jump.
// A call qualifies when it has no condition, names a label or a system
// call, is followed by an unconditional return with no data or other
// instruction between (a label may stand before the return, which then
// stays), neither of the two is patched by self-modifying code
// or carries a flag save, and the routine it names never looks at the stack
// above its own return address (the callee sees the stack one return
// address shorter). Needs the return-address takers found first.
void find_tail_calls();

// The return right after a tail call with no label before it, which
// nothing else reaches: it writes nothing.
bool ends_tail_call(const source_item& ret);

}  // namespace zedmorph
