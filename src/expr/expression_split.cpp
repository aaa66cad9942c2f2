#include "expr/expression_split.h"

namespace zedmorph {

namespace {

constexpr std::string_view zero_operand = "0";

bool is_operator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

// Finds where the operand starting at `from` ends: at the first operator
// outside parentheses, or at `end`. A "(" that is never closed before `end`
// takes the rest of the level with it.
bool scan_operand(std::string_view text, const std::vector<std::size_t>& closing,
                  std::size_t from, std::size_t end, std::size_t& stop) {
    std::size_t p = from;
    while (p < end) {
        char c = text[p];
        if (is_operator(c)) break;
        if (c == ')') return false;
        if (c == '(') {
            std::size_t close = closing[p];
            p = (close != std::string_view::npos && close < end) ? close + 1 : end;
            continue;
        }
        ++p;
    }
    stop = p;
    return true;
}

}  // namespace

std::vector<std::size_t> match_parentheses(std::string_view text) {
    std::vector<std::size_t> closing(text.size(), std::string_view::npos);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            open.push_back(i);
        } else if (text[i] == ')' && !open.empty()) {
            closing[open.back()] = i;
            open.pop_back();
        }
    }
    return closing;
}

bool next_operand(std::string_view text, const std::vector<std::size_t>& closing,
                  std::size_t& pos, std::size_t end, bool first, split_operand& out, bool& more) {
    if (first && pos < end && text[pos] == '-') {
        out.text = zero_operand;
    } else {
        std::size_t stop = pos;
        if (!scan_operand(text, closing, pos, end, stop)) return false;
        out.text = text.substr(pos, stop - pos);
        pos = stop;
    }
    // pos is now at an operator or at the end.
    more = pos + 1 < end;
    out.op = more ? text[pos] : 0;
    if (more) ++pos;
    return true;
}

}  // namespace zedmorph
