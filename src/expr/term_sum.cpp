#include "expr/term_sum.h"

#include <vector>

#include "core/nocase.h"

namespace zedmorph {

namespace {

// Terms merge as strcmp_nocase compares: only A-Z fold.
std::string folded(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = fold_case(c);
    return key;
}

void build_index(term_sum& sum) {
    sum.index.clear();
    for (auto it = sum.terms.begin(); it != sum.terms.end(); ++it) {
        sum.index.emplace(folded(it->name), it);
    }
    sum.indexed = true;
}

void drop_term(term_sum& sum, std::list<sum_term>::iterator term) {
    sum.index.erase(folded(term->name));
    sum.terms.erase(term);
}

void drop_zero_terms(term_sum& sum) {
    for (auto it = sum.terms.begin(); it != sum.terms.end();) {
        auto next = std::next(it);
        if (it->coefficient == 0) drop_term(sum, it);
        it = next;
    }
    sum.may_hold_zeros = false;
}

}  // namespace

term_sum constant_sum(std::uint32_t value) {
    term_sum sum;
    sum.constant = value;
    return sum;
}

term_sum single_term_sum(std::string_view name) {
    term_sum sum;
    sum.terms.push_back(sum_term{1, std::string(name)});
    sum.coefficient_sum = 1;
    return sum;
}

term_sum clone_sum(const term_sum& sum) {
    term_sum copy;
    copy.constant = sum.constant;
    copy.coefficient_sum = sum.coefficient_sum;
    copy.terms = sum.terms;
    copy.may_hold_zeros = sum.may_hold_zeros;
    return copy;
}

void scale_sum(term_sum& sum, std::uint32_t k) {
    if (k == 1) return;
    sum.constant *= k;
    sum.coefficient_sum *= k;
    for (sum_term& term : sum.terms) {
        term.coefficient *= k;
        if (term.coefficient == 0) sum.may_hold_zeros = true;
    }
}

void add_sum(term_sum& left, term_sum&& right) {
    left.constant += right.constant;
    left.coefficient_sum += right.coefficient_sum;
    if (!left.indexed) build_index(left);
    // The names of one sum never fold alike (every addition merges them), so
    // each term of `left` is touched at most once here.
    std::vector<std::list<sum_term>::iterator> touched;
    touched.reserve(right.terms.size());
    for (auto it = right.terms.begin(); it != right.terms.end();) {
        auto next = std::next(it);
        std::string key = folded(it->name);
        auto found = left.index.find(key);
        if (found != left.index.end()) {
            found->second->coefficient += it->coefficient;
            touched.push_back(found->second);
        } else {
            left.terms.splice(left.terms.begin(), right.terms, it);
            left.index.emplace(std::move(key), left.terms.begin());
            touched.push_back(left.terms.begin());
        }
        it = next;
    }
    if (left.may_hold_zeros) {
        drop_zero_terms(left);
        return;
    }
    for (auto term : touched) {
        if (term->coefficient == 0) drop_term(left, term);
    }
}

linear_expr to_linear_expr(const term_sum& sum) {
    linear_expr expr;
    expr.constant = static_cast<std::int32_t>(sum.constant);
    expr.terms.reserve(sum.terms.size());
    for (const sum_term& term : sum.terms) {
        expr.terms.push_back(expr_term{static_cast<std::int32_t>(term.coefficient), term.name});
    }
    return expr;
}

}  // namespace zedmorph
