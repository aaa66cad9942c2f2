// Keeps every instruction at an even address by inserting a padding data
// byte behind the previous instruction wherever an odd number of data bytes
// stands before it.
#pragma once

#include "core/item_list.h"

namespace zedmorph {

void align_instructions();

// Inserts the padding item for `item`, right after the nearest earlier
// instruction (or first in the list when there is none).
void insert_padding_byte(source_item* item);

}  // namespace zedmorph
