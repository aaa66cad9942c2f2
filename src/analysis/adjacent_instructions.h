// The instruction right before or after another, with only source lines,
// comments and equates between: nothing that control can reach in between
// and no data. Under fast some pairs of such instructions share one form.
#pragma once

#include "core/item_list.h"

namespace zedmorph {

// None when a label, data or the end of the program comes first.
const source_item* adjacent_instruction_after(const source_item& item);
const source_item* adjacent_instruction_before(const source_item& item);

}  // namespace zedmorph
