// Routines that take their own return address off the stack: a pop (or
// ex (sp), or inc sp) that meets the word a call pushed. The Z80's return
// address is two bytes; a 68000 call pushes four, so without exs such an
// instruction takes only half of it.
#pragma once

#include <cstdint>

namespace zedmorph {

// The values of source_item::takes_return_address.
enum return_address_take : std::int8_t {
    RETURN_ADDRESS_KEPT = 0,
    // On every path followed to it the instruction meets the return address.
    RETURN_ADDRESS_TAKEN = 1,
    // On some paths it meets the return address, on others a pushed word.
    RETURN_ADDRESS_SOMETIMES = 2,
};

// Follows the stack depth from every label that a call names, through
// pushes, pops, jumps and branches, and marks each instruction that reaches
// below the routine's own words. The program's own start is left alone:
// what it finds on the stack belongs to the shell.
void find_return_address_takers();

}  // namespace zedmorph
