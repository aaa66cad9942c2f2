#include "parser/lexer.h"

#include <algorithm>

#include "expr/z80_atoms.h"

namespace zedmorph {

namespace {

// The programs' assembler read a quote that begins a term, followed by one
// character and no closing quote ('X in `.db 'X,'T'`), as that character.
// The quote of af' follows a name and stays an ordinary character.
bool is_unclosed_character(std::string_view text, std::size_t open, std::size_t end) {
    if (text[open] != '\'' || open + 1 >= std::min(end, text.size())) return false;
    if (is_space_or_tab(text[open + 1]) || is_quote(text[open + 1])) return false;
    if (open == 0) return true;
    const char before = text[open - 1];
    return !(is_name_char(before) || before == ')');
}

// Appends the constant at `open` with its closing quote, so that every later
// stage reads the character; returns the position of the character.
std::size_t append_closed_character(std::string_view text, std::size_t open, std::string& out) {
    out += '\'';
    out += text[open + 1];
    out += '\'';
    return open + 1;
}

}  // namespace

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
            // A quote whose "closing" one lies past a separator began a
            // character without its closing quote (.dw 'X,'T').
            if (depth == 0 && close != p + 2 && is_unclosed_character(text, p, text.size()) &&
                (close == no_position ||
                 text.substr(p, close - p).find_first_of(", \t") != std::string_view::npos)) {
                p = append_closed_character(text, p, word);
                continue;
            }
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
        } else if (is_unclosed_character(text, p, end)) {
            p = append_closed_character(text, p, operand);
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
    // A single quote closes before the next comma; that comma is looked up
    // once for all the quotes before it, so a long line of them stays linear.
    std::size_t comma = text.find(',', p);
    for (; p < text.size(); ++p) {
        const char c = text[p];
        if (comma < p) comma = text.find(',', p);
        if (c == '"') {
            quoted = !quoted;
            operand += c;
        } else if (quoted) {
            operand += c;
        } else if (const std::size_t close = c == '\'' ? closing_quote(text, p, comma) : no_position;
                   close != no_position) {
            operand.append(text.substr(p, close + 1 - p));
            p = close;
        } else if (is_unclosed_character(text, p, comma)) {
            p = append_closed_character(text, p, operand);
        } else if (c == ',') {
            return p + 1;
        } else if (!is_space_or_tab(c)) {
            operand += c;
        }
    }
    return p;
}

}  // namespace zedmorph
