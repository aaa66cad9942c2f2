#pragma once

#include <string>

namespace zedmorph {

// Deletes every space and tab, in place.
void remove_blanks(std::string& s);

}  // namespace zedmorph
