// Blanks, and the quoted stretches that keep theirs.
#pragma once

#include <string>
#include <string_view>

namespace zedmorph {

inline bool is_quote(char c) { return c == '\'' || c == '"'; }

// The position of the quote that closes the one at `open`, searched before
// `end`; npos when there is none. An unclosed quote (the one of af') is an
// ordinary character.
std::size_t closing_quote(std::string_view text, std::size_t open,
                          std::size_t end = std::string_view::npos);

// Deletes every space and tab, in place, except inside a quoted stretch:
// a quote with its closing quote further on, ' ' or " a b ".
void remove_blanks(std::string& s);

// `s` without the spaces and tabs at either end.
std::string_view trim_blanks(std::string_view s);

}  // namespace zedmorph
