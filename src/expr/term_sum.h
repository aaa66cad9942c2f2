// A linear expression while it is being reduced: the constant and the
// coefficients as unsigned 32-bit numbers, so that every product and sum
// wraps, and the terms in a list with an index from the case-folded name to
// the term, so that like terms merge in constant time however many there are.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "expr/linear_expr.h"

namespace zedmorph {

struct sum_term {
    std::uint32_t coefficient = 0;
    std::string name;
    std::uint32_t id = 0;  // the symbol id of the name, as expr_term's
};

struct term_sum {
    std::uint32_t constant = 0;
    // The coefficients added up, kept current so that the class is known
    // without a walk over the terms.
    std::uint32_t coefficient_sum = 0;
    // The front of the sum first, or, when `reversed`, last: turning a long
    // list round is then one flag, not a walk.
    std::list<sum_term> terms;
    bool reversed = false;
    // Every coefficient in `terms` is stored negated: a subtraction turns a
    // long sum round in sign without a walk.
    bool negated = false;
    // Built the first time other terms are added in; kept current after.
    std::unordered_map<std::string, std::list<sum_term>::iterator> index;
    bool indexed = false;
    // A scaling left a coefficient at 0; the next addition drops it.
    bool may_hold_zeros = false;

    term_sum() = default;
    term_sum(term_sum&&) = default;
    term_sum& operator=(term_sum&&) = default;
    // The index refers into the list, so a copy must be made with clone_sum.
    term_sum(const term_sum&) = delete;
    term_sum& operator=(const term_sum&) = delete;
};

term_sum constant_sum(std::uint32_t value);
term_sum single_term_sum(std::string_view name, std::uint32_t id);
term_sum clone_sum(const term_sum& sum);

// Terms that cancel count as a plain number: the class looks only at the sum
// of the coefficients.
inline bool is_constant_class(const term_sum& sum) { return sum.coefficient_sum == 0; }

// Multiplies the constant and every coefficient by k (by -1 in constant
// time).
void scale_sum(term_sum& sum, std::uint32_t k);

// Adds `right` into `left`: like terms (names equal ignoring case) merge and
// keep the left name, new terms go to the front one by one in the order of
// `right` (so the last stands first), and every term of `left` left at 0 is
// dropped. `right` is used up. The smaller side's terms are the ones moved,
// so that a sum growing one term per level costs linear time.
void add_sum(term_sum& left, term_sum&& right);

linear_expr to_linear_expr(const term_sum& sum);

}  // namespace zedmorph
