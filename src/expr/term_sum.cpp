#include "expr/term_sum.h"

#include <algorithm>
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

using term_iterator = std::list<sum_term>::iterator;

// A term's coefficient as the sum means it, from the one stored, and back.
std::uint32_t signed_in(const term_sum& sum, std::uint32_t coefficient) {
    return sum.negated ? 0u - coefficient : coefficient;
}

// Moves `term` out of `from` to the front of `sum`, or to its back.
void put_front(term_sum& sum, std::list<sum_term>& from, term_iterator term) {
    sum.terms.splice(sum.reversed ? sum.terms.end() : sum.terms.begin(), from, term);
}

void put_back(term_sum& sum, std::list<sum_term>& from, term_iterator term) {
    sum.terms.splice(sum.reversed ? sum.terms.begin() : sum.terms.end(), from, term);
}

// Where the terms stand, front first, whichever way the list lies.
std::vector<term_iterator> in_order(term_sum& sum) {
    std::vector<term_iterator> order;
    order.reserve(sum.terms.size());
    for (auto it = sum.terms.begin(); it != sum.terms.end(); ++it) order.push_back(it);
    if (sum.reversed) std::reverse(order.begin(), order.end());
    return order;
}

// The terms front first, whichever way the list lies.
template <class F>
void for_each_in_order(const term_sum& sum, F&& visit) {
    const auto visit_signed = [&](const sum_term& term) {
        visit(sum_term{signed_in(sum, term.coefficient), term.name, term.id});
    };
    if (sum.reversed) {
        for (auto it = sum.terms.rbegin(); it != sum.terms.rend(); ++it) visit_signed(*it);
    } else {
        for (const sum_term& term : sum.terms) visit_signed(term);
    }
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

term_sum single_term_sum(std::string_view name, std::uint32_t id) {
    term_sum sum;
    sum.terms.push_back(sum_term{1, std::string(name), id});
    sum.coefficient_sum = 1;
    return sum;
}

term_sum clone_sum(const term_sum& sum) {
    term_sum copy;
    copy.constant = sum.constant;
    copy.coefficient_sum = sum.coefficient_sum;
    copy.terms = sum.terms;
    copy.reversed = sum.reversed;
    copy.negated = sum.negated;
    copy.may_hold_zeros = sum.may_hold_zeros;
    return copy;
}

void scale_sum(term_sum& sum, std::uint32_t k) {
    if (k == 1) return;
    sum.constant *= k;
    sum.coefficient_sum *= k;
    if (k == 0xFFFFFFFFu) {
        sum.negated = !sum.negated;
        return;
    }
    for (sum_term& term : sum.terms) {
        term.coefficient = signed_in(sum, term.coefficient) * k;
        if (term.coefficient == 0) sum.may_hold_zeros = true;
    }
    sum.negated = false;
}

namespace {

// add_sum when `right` is the longer: the terms of `left` go into it. Its
// remaining terms are the new ones, which end up in front last first: the
// list is turned round, and the terms of `left` follow in their order.
void add_into_longer(term_sum& left, term_sum&& right) {
    if (!right.indexed) build_index(right);
    const std::vector<term_iterator> order = in_order(left);
    std::vector<term_iterator> touched;
    for (term_iterator term : order) {
        std::string key = folded(term->name);
        auto found = right.index.find(key);
        // From here on the term is stored as `right` stores its terms.
        term->coefficient = signed_in(right, signed_in(left, term->coefficient));
        if (found != right.index.end()) {
            term->coefficient += found->second->coefficient;
            right.terms.erase(found->second);
            right.index.erase(found);
            touched.push_back(term);
        }
    }
    right.reversed = !right.reversed;
    for (term_iterator term : order) {
        put_back(right, left.terms, term);
        right.index.insert_or_assign(folded(term->name), term);
    }
    // A scaled `right` paid for this walk when it was scaled.
    if (right.may_hold_zeros) {
        drop_zero_terms(right);
    } else {
        for (term_iterator term : left.may_hold_zeros ? order : touched) {
            if (term->coefficient == 0) drop_term(right, term);
        }
    }
    right.constant = left.constant;
    right.coefficient_sum = left.coefficient_sum;
    left = std::move(right);
}

}  // namespace

void add_sum(term_sum& left, term_sum&& right) {
    left.constant += right.constant;
    left.coefficient_sum += right.coefficient_sum;
    if (right.terms.size() > left.terms.size()) {
        add_into_longer(left, std::move(right));
        return;
    }
    if (!left.indexed) build_index(left);
    // The names of one sum never fold alike (every addition merges them), so
    // each term of `left` is touched at most once here.
    std::vector<term_iterator> touched;
    touched.reserve(right.terms.size());
    for (term_iterator it : in_order(right)) {
        std::string key = folded(it->name);
        auto found = left.index.find(key);
        it->coefficient = signed_in(left, signed_in(right, it->coefficient));
        if (found != left.index.end()) {
            found->second->coefficient += it->coefficient;
            touched.push_back(found->second);
        } else {
            put_front(left, right.terms, it);
            const term_iterator placed =
                left.reversed ? std::prev(left.terms.end()) : left.terms.begin();
            left.index.emplace(std::move(key), placed);
            touched.push_back(placed);
        }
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
    for_each_in_order(sum, [&](const sum_term& term) {
        expr.terms.push_back(
            expr_term{static_cast<std::int32_t>(term.coefficient), term.name, term.id});
    });
    return expr;
}

}  // namespace zedmorph
