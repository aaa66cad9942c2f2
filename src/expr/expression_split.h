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

// Splits text[begin, end) into operands. A leading "-" reads as 0 minus; an
// operator that is the last character is ignored. False when a ")" closes
// nothing at the level being split.
bool split_operands(std::string_view text, const std::vector<std::size_t>& closing,
                    std::size_t begin, std::size_t end, std::vector<split_operand>& out);

}  // namespace zedmorph
