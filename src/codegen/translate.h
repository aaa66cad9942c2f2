// Turns one Z80 instruction item into 68000 source lines in the output file.
#pragma once

#include "core/item_list.h"

namespace zedmorph {

// 0 when a block took the item (even if it wrote nothing), 1 when no block
// has a translation for it. The item is only read.
int translate_instruction(source_item& item);

}  // namespace zedmorph
