// The origin the program's own assembler gave it: the value of its first
// org directive, as written (blanks removed), or empty when it has none.
// The 68000 assembler places the code; a program placed as the shell places
// it keeps its labels relative to this origin.
#pragma once

#include <string>
#include <string_view>

namespace zedmorph {

inline std::string program_origin_text;

// Keeps the value of an org directive when it is the program's first.
void note_program_origin(std::string_view value);

}  // namespace zedmorph
