#pragma once

#include <string>
#include <string_view>

namespace zedmorph {

// Deletes every space and tab, in place, except inside a quoted stretch:
// a quote with its closing quote further on, ' ' or " a b ".
void remove_blanks(std::string& s);

// `s` without the spaces and tabs at either end.
std::string_view trim_blanks(std::string_view s);

}  // namespace zedmorph
