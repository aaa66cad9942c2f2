// Cutting one level of an expression into operands at the operators that
// stand outside parentheses.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace zedmorph {

// For every "(" of `text` the position of the ")" that closes it, npos when
// none does; other positions hold npos. Lets each level of a deeply nested
// expression step over its parenthesised operands instead of rescanning them.
std::vector<std::size_t> match_parentheses(std::string_view text);

struct split_operand {
    std::string_view text;
    char op = 0;  // the operator after the operand: + - * /, 0 after the last
};

// Reads the operand of text[pos, end) that starts at `pos`, one at a time so
// that a level of any length is held as one operand, not as a list of all
// of them. `first` is set for the first operand of a level, where a leading
// "-" reads as 0 minus. Afterwards `pos` is past the operator that followed
// the operand; `more` tells whether another operand follows (an operator
// that is the last character is ignored). False when a ")" closes nothing
// at the level being read.
bool next_operand(std::string_view text, const std::vector<std::size_t>& closing,
                  std::size_t& pos, std::size_t end, bool first, split_operand& out, bool& more);

}  // namespace zedmorph
