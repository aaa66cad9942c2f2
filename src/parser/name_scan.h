// Finds the names in an operand or data text: a letter or "_" followed by
// letters, digits and "_", standing as a whole word. Numbers ($FF, 0FFh,
// %101, 10) and quoted stretches ('a', "a b") hold no names.
#pragma once

#include <cstddef>
#include <string_view>

#include "expr/z80_atoms.h"
#include "parser/lexer.h"

namespace zedmorph {

// Calls found(position, length) for each name, left to right.
template <class Found>
void for_each_name(std::string_view text, Found&& found) {
    std::size_t p = 0;
    while (p < text.size()) {
        const char c = text[p];
        if (is_quote(c)) {
            const std::size_t close = closing_quote(text, p);
            p = close == no_position ? p + 1 : close + 1;
        } else if (is_name_start(c)) {
            const std::size_t start = p;
            while (p < text.size() && is_name_char(text[p])) ++p;
            found(start, p - start);
        } else if (is_name_char(c) || c == '$' || c == '%') {
            // A number, with its digits, letters and suffix.
            p = atom_end(text, p);
        } else {
            ++p;
        }
    }
}

}  // namespace zedmorph
