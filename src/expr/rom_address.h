// Whether a memory operand is a fixed address in the calculator's ROM
// ($0000-$7FFF), which the runtime has no image of. Only an address whose
// value is certain at conversion counts: numbers in the Z80 assemblers'
// forms and equates of such numbers, joined by + and -.
#pragma once

#include <string_view>

namespace zedmorph {

bool is_rom_address(std::string_view expression);

}  // namespace zedmorph
