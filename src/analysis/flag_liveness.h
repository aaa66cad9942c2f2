// Which flags each instruction writes and reads, where they must be saved to
// the flag word, and where the 68000 condition codes still hold them.
#pragma once

#include "core/item_list.h"

namespace zedmorph {

// Fills flags_written, flags_in_ccr, flags_read, ccr_valid_on_entry and
// save_flags on every item of item_list. Needs keep_flags (find_kept_flags).
void analyze_flags();

}  // namespace zedmorph
