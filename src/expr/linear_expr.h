// Reduces an operand expression to a constant plus symbols with integer
// coefficients, to learn its shape: a plain number, one address plus an
// offset, or something else. The text itself is copied into the output;
// the 68000 assembler computes the value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/text_arena.h"

namespace zedmorph {

struct expr_term {
    std::int32_t coefficient = 0;
    std::string name;  // a label or system-call name as written
    // The symbol id of the name, found once by the evaluator: the record is
    // read by id (symbols.entry, kind_of, item_of) instead of by the name.
    // Like terms merge keeping the first name, and its id with it.
    std::uint32_t id = 0;
};

struct linear_expr {
    std::int32_t constant = 0;
    std::vector<expr_term> terms;  // terms[0] is the front of the list
};

enum expr_class : int {
    EXPR_INVALID = 0,   // no expression: evaluation failed
    EXPR_CONSTANT = 1,  // coefficients add up to 0
    EXPR_ADDRESS = 2,   // coefficients add up to 1
    EXPR_COMPLEX = 3,   // any other sum
};

// Deletes the blanks of `text` in place, then evaluates it; nullopt when it
// cannot be reduced.
std::optional<linear_expr> evaluate_expression(std::string& text);

// The same for a text taken from `source`, an operand or data text of the
// program: the name that the reading found alone in it is read by the id
// the text keeps instead of being looked up again.
std::optional<linear_expr> evaluate_expression(std::string& text, item_text source);

expr_class classify_expression(const std::optional<linear_expr>& expr);

// Forgets the equate values kept from one evaluation to the next: the run
// reset.
void forget_known_equates();

// Replaces a symbol's name in `buffer` by its value text and returns its
// kind; leaves the buffer alone and returns 0 when the name is unknown.
int resolve_symbol(std::string& buffer);

}  // namespace zedmorph
