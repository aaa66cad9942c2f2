// Convert mode's output: header, every item in list order (instructions
// through the translator), footer.
#pragma once

namespace zedmorph {

// The whole output file.
void write_program();

// The items of item_list between header and footer.
void write_items();

}  // namespace zedmorph
