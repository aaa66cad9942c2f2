// Convert mode's output: header, every item in list order (instructions
// through the translator), footer.
#pragma once

namespace zedmorph {

// The whole output file; starts the numbering of the NC__ labels afresh.
void write_program();

// The items of item_list between header and footer. Moves the zkart3dhack
// state on.
void write_items();

}  // namespace zedmorph
