// Labels, equates and the predefined system-call names: each definition is
// recorded as an item of the program list and as a name in `symbols`.
#pragma once

#include <string>
#include <string_view>

#include "core/item_list.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

// Numbers the labels made for location-relative equates: __pcrl_0, __pcrl_1...
inline int pcrl_label_counter = 0;

// Enters the 25 system-call names (their library entries depend on
// options.turbo); a name already defined stays as it is.
void init_symbols();

// Drops one trailing colon, appends the ITEM_LABEL and defines "RA_" + name.
// Returns the appended item.
source_item* define_label(std::string name);

// `text` starts at the "=" of the source line.
void define_equate(std::string_view name, std::string_view text);

// Define-if-absent, with the zkart3dhack "marker" rule.
void define_symbol(int kind, std::string_view name, std::string_view value, source_item* item);

}  // namespace zedmorph
