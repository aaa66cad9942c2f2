/*
 * Strips spaces and tabs from operand text but leaves quoted stretches whole. remove_blanks asks
 * closing_quote for each quote's partner, which must be the same quote character, and trim_blanks
 * only narrows a view.
 */
#include "core/blanks.h"

namespace zedmorph {

std::size_t closing_quote(std::string_view text, std::size_t open, std::size_t end) {
    const std::size_t close = text.find(text[open], open + 1);
    return close < end ? close : std::string_view::npos;
}

void remove_blanks(std::string& s) {
    // kept never passes p, so the in-place copy never overwrites a character not yet read.
    std::size_t kept = 0;
    for (std::size_t p = 0; p < s.size(); ++p) {
        const char c = s[p];
        if (is_quote(c)) {
            const std::size_t close = closing_quote(s, p);
            if (close != std::string::npos) {
                // After this loop p rests on the closing quote; continue then steps past it.
                for (; p < close; ++p) s[kept++] = s[p];
                s[kept++] = s[close];
                continue;
            }
        }
        if (c != ' ' && c != '\t') s[kept++] = c;
    }
    s.resize(kept);
}

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace zedmorph
