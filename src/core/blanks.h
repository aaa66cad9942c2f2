#pragma once

#include <string>

namespace zedmorph {

// Deletes every space and tab, in place, except inside a quoted stretch:
// a quote with its closing quote further on, ' ' or " a b ".
void remove_blanks(std::string& s);

}  // namespace zedmorph
