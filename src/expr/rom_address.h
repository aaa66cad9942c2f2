// Whether a memory operand is a fixed address in the calculator's ROM
// ($0000-$7FFF), which the runtime has no image of. Only an address whose
// value is certain at conversion counts: numbers in the Z80 assemblers'
// forms and equates of such numbers (through any number of equates), joined
// by + and -.
#pragma once

#include <string_view>

namespace zedmorph {

bool is_rom_address(std::string_view expression);

// Forgets the equate values kept from one address to the next: the run
// reset.
void forget_rom_addresses();

}  // namespace zedmorph
