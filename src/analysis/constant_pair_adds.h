// Under fast: additions to a pair of a constant known at conversion, which
// the address register of the pair may follow, and the stack idiom that
// borrows a pair for such an addition.
#pragma once

#include "core/item_list.h"

namespace zedmorph {

// add hl,de (or ix, iy; any second pair) right after ld de,nn with a value
// operand that no patch reaches: the load, or none.
const source_item* constant_load_added(const source_item& add);

// push de / ld de,nn / add hl,de / pop de, with nothing but source lines and
// comments between and none of them patched: DE ends as it was, so the four
// are an addition of nn to HL alone. Given any of the four, the add; or none.
const source_item* pushed_constant_add(const source_item& item);

}  // namespace zedmorph
