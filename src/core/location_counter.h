// Z80 sources name the current location as "$" or "*". The 68000 assembler
// reads "$" as its own location counter, and byte distances differ between
// the two processors, so such an expression never means the same there.
#pragma once

#include <string_view>

namespace zedmorph {

// The text is "$" or "*", or begins with "$+", "$-", "*+" or "*-". Blanks
// are the caller's to remove first.
bool names_location_counter(std::string_view text);

}  // namespace zedmorph
