// Where the program's labels point: absolute Z80 addresses in the runtime's
// RAM, or, for a program placed as the TI-85 shell places it, its own
// assembler's values (its origin plus the distance from its start). The
// parser keeps the origin, the placement analysis decides, and the writer
// and the memory operands follow.
#pragma once

#include <string>
#include <string_view>

namespace zedmorph {

struct shell_placement {
    bool shell_program = false;
    std::string origin = "0";  // the program's first org value, "0" without one
};

inline shell_placement program_placement;

// The value of the program's first org directive, as written (blanks
// removed), or empty when it has none.
inline std::string program_origin_text;

// Keeps the value of an org directive when it is the program's first.
void note_program_origin(std::string_view value);

}  // namespace zedmorph
