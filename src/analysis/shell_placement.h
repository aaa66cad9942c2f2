// Whether the program is placed as the TI-85 shell places it. A program
// that reads PROGRAM_ADDR, the word where the shell keeps the program's
// load address, adds that address to its labels (or offsets from it), so
// its labels must keep the values its own assembler gave them. A program
// that never reads it keeps absolute labels.
#pragma once

#include "core/program_placement.h"

namespace zedmorph {

// Decides for the program in item_list; the writer reads program_placement.
void place_program();

}  // namespace zedmorph
