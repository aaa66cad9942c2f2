#include "parser/lexer.h"

#include <algorithm>

namespace zedmorph {

std::size_t skip_blanks(std::string_view text, std::size_t from) {
    for (std::size_t p = from; p < text.size(); ++p) {
        if (!is_space_or_tab(text[p])) return p;
    }
    return no_position;
}

std::size_t copy_word(std::string_view text, std::size_t from, std::string& word) {
    word.clear();
    // May go negative: an unmatched ")" keeps the word going to the end.
    long depth = 0;
    std::size_t p = from;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        if (is_quote(c)) {
            const std::size_t close = closing_quote(text, p);
            if (close != no_position) {
                word.append(text.substr(p, close + 1 - p));
                p = close;
                continue;
            }
        }
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (depth == 0 && (is_space_or_tab(c) || c == ',')) break;
        if (!is_space_or_tab(c)) word += c;
    }
    return p;
}

std::size_t next_word(std::string_view text, std::size_t from, std::string& word) {
    std::size_t p = from;
    while (p < text.size() && (is_space_or_tab(text[p]) || text[p] == ',')) ++p;
    return copy_word(text, p, word);
}

std::size_t copy_operand(std::string_view text, std::size_t from, std::string& operand) {
    operand.clear();
    if (from == no_position) return no_position;
    std::size_t p = skip_blanks(text, from);
    if (p == no_position) return no_position;
    const std::size_t end = std::min(text.find(',', p), text.size());
    for (; p < end; ++p) {
        const char c = text[p];
        const std::size_t close = is_quote(c) ? closing_quote(text, p, end) : no_position;
        if (close != no_position) {
            operand.append(text.substr(p, close + 1 - p));
            p = close;
        } else if (!is_space_or_tab(c)) {
            operand += c;
        }
    }
    return p < text.size() ? p + 1 : p;
}

std::size_t copy_data_operand(std::string_view text, std::size_t from, std::string& operand) {
    operand.clear();
    if (from == no_position) return no_position;
    std::size_t p = skip_blanks(text, from);
    if (p == no_position) return no_position;
    bool quoted = false;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        if (c == '"') {
            quoted = !quoted;
            operand += c;
        } else if (quoted) {
            operand += c;
        } else if (const std::size_t close =
                       c == '\'' ? closing_quote(text, p, text.find(',', p)) : no_position;
                   close != no_position) {
            operand.append(text.substr(p, close + 1 - p));
            p = close;
        } else if (c == ',') {
            return p + 1;
        } else if (!is_space_or_tab(c)) {
            operand += c;
        }
    }
    return p;
}

}  // namespace zedmorph
