#include "expr/linear_expr.h"

#include <deque>
#include <memory>
#include <unordered_map>

#include "core/blanks.h"
#include "expr/expression_split.h"
#include "expr/z80_atoms.h"
#include "expr/term_sum.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

namespace {

// The operands of one level folded as they come: products first, left to
// right, a side counting as a number by its class and only its constant
// being the factor; then sums, in which nothing from the first "/" on
// reaches the result. The level is never held as a list of its operands.
class operand_fold {
public:
    // Adds the next operand and the operator after it; false when a product
    // joins two sides neither of which is a number.
    bool take(term_sum value, char op) {
        if (has_product_ && product_op_ == '*') {
            if (is_constant_class(product_)) {
                scale_sum(value, product_.constant);
                product_ = std::move(value);
            } else if (is_constant_class(value)) {
                scale_sum(product_, value.constant);
            } else {
                return false;
            }
        } else {
            product_ = std::move(value);
            has_product_ = true;
        }
        product_op_ = op;
        if (op != '*') add_product();
        return true;
    }

    term_sum result() { return std::move(sum_); }

private:
    term_sum sum_;
    bool has_sum_ = false;
    bool adding_ = true;  // no "/" has come between the products so far
    char sum_op_ = 0;     // the operator after the last product added
    term_sum product_;
    bool has_product_ = false;
    char product_op_ = 0;

    void add_product() {
        has_product_ = false;
        if (!has_sum_) {
            sum_ = std::move(product_);
            has_sum_ = true;
        } else if (adding_ && (sum_op_ == '+' || sum_op_ == '-')) {
            if (sum_op_ == '-') scale_sum(product_, 0xFFFFFFFFu);
            add_sum(sum_, std::move(product_));
        } else {
            adding_ = false;
            return;
        }
        sum_op_ = product_op_;
    }
};

// One level of an expression: the whole of the text given, an equate's value,
// or the inside of a parenthesised operand. Levels are kept on an explicit
// stack instead of the call stack, so that neither deep nesting nor a long
// chain of equates can exhaust it.
struct level {
    std::string_view text;  // the whole text that this level lies in
    const std::vector<std::size_t>* closing = nullptr;
    std::unique_ptr<std::vector<std::size_t>> own_closing;  // for a new text
    std::size_t pos = 0;  // where the next operand starts
    std::size_t end = 0;
    symbol_entry* equate = nullptr;  // the equate whose value this level is
    bool started = false;
    bool more = true;    // operands remain to be read
    char pending_op = 0;  // after the operand whose inner level is under way
    operand_fold fold;
};

// What one evaluation knows about the equates it meets. Within one
// evaluation an equate gives the same result wherever it is used (one that
// reaches itself fails wherever it is used), so the result of its second
// evaluation is kept for the uses after it: equates that each use the one
// before twice cost linear time, not exponential. The first result is handed
// on without a copy, so a plain chain of equates copies nothing.
struct equate_state {
    bool in_progress = false;
    bool evaluated_once = false;
    std::unique_ptr<term_sum> kept;
};

// The translator evaluates only once the table is complete, and then an
// equate has one value wherever it is used (one that reaches itself, however
// far round, fails at every use). So its value, or its failure, is kept from
// one evaluation to the next while the table stays as it is: a long chain of
// equates is worked out once, not at every use of its end. Only values of a
// few terms are kept, since copying a long one at every use would cost as
// much as working it out again.
constexpr std::size_t max_kept_terms = 16;

struct known_equate {
    bool fails = false;
    term_sum value;
};

struct known_equates {
    bool valid = false;
    std::uint64_t table_changes = 0;
    std::unordered_map<const symbol_entry*, known_equate> values;
};

// Per run; cleared by the run reset, and whenever the table has changed.
known_equates known_this_run;

known_equates& equates_known_now() {
    known_equates& known = known_this_run;
    if (!known.valid || known.table_changes != symbols.changes()) {
        known.values.clear();
        known.table_changes = symbols.changes();
        known.valid = true;
    }
    return known;
}

enum class term_step { value, nested, failed };

struct evaluation {
    std::deque<level> levels;  // a deque: pushing keeps references to the others
    std::unordered_map<const symbol_entry*, equate_state> equates;
    known_equates* known = nullptr;
    // The text given, and the record of the one name the reading found in
    // it, if known.
    const char* root = nullptr;
    symbol_entry* sole_name = nullptr;
};

// A term of the text given that is the name the reading found there is that
// name's record; any other term (a quoted character, a name written with a
// "." or "@") is looked up as written. A name read as written is its
// record's name, in whatever case the table matches.
symbol_entry* named_symbol(const evaluation& pass, const level& current, std::string_view term) {
    if (pass.sole_name && current.text.data() == pass.root && pass.sole_name->name == term) {
        return pass.sole_name;
    }
    return find_symbol(term);
}

void push_text(evaluation& pass, std::string_view text, symbol_entry* equate) {
    level& fresh = pass.levels.emplace_back();
    fresh.text = text;
    fresh.own_closing = std::make_unique<std::vector<std::size_t>>(match_parentheses(text));
    fresh.closing = fresh.own_closing.get();
    fresh.pos = 0;
    fresh.end = text.size();
    fresh.equate = equate;
}

term_step evaluate_term(evaluation& pass, level& current, std::string_view term, term_sum& out) {
    if (!term.empty() && term[0] == '(') {
        // The last character is taken to be the closing parenthesis.
        std::size_t at = static_cast<std::size_t>(term.data() - current.text.data());
        level& inner = pass.levels.emplace_back();
        inner.text = current.text;
        inner.closing = current.closing;
        inner.pos = at + 1;
        inner.end = at + (term.size() > 1 ? term.size() - 1 : 1);
        return term_step::nested;
    }
    if (!term.empty() && is_decimal_digit(term[0])) {
        out = constant_sum(decimal_prefix(term));
        return term_step::value;
    }
    if (!term.empty() && term[0] == '$') {
        out = constant_sum(dollar_hex(term));
        return term_step::value;
    }
    symbol_entry* entry = named_symbol(pass, current, term);
    if (!entry) return term_step::failed;
    if (entry->kind != SYMBOL_EQUATE) {
        out = single_term_sum(term, entry->id);
        return term_step::value;
    }
    if (auto known = pass.known->values.find(entry); known != pass.known->values.end()) {
        if (known->second.fails) return term_step::failed;
        out = clone_sum(known->second.value);
        return term_step::value;
    }
    equate_state& state = pass.equates[entry];
    // An equate that reaches itself again has no value.
    if (state.in_progress) return term_step::failed;
    if (state.kept) {
        out = clone_sum(*state.kept);
        return term_step::value;
    }
    state.in_progress = true;
    // Every later reader of the stored value sees it without blanks.
    remove_blanks(entry->value);
    push_text(pass, entry->value, entry);
    return term_step::nested;
}

term_sum settle_equate(evaluation& pass, symbol_entry* equate, term_sum value) {
    equate_state& state = pass.equates[equate];
    state.in_progress = false;
    if (value.terms.size() <= max_kept_terms) {
        pass.known->values.try_emplace(equate, known_equate{false, clone_sum(value)});
    }
    if (!state.evaluated_once) {
        state.evaluated_once = true;
        return value;
    }
    state.kept = std::make_unique<term_sum>(std::move(value));
    return clone_sum(*state.kept);
}

// A failure anywhere fails every level above it, so it ends the evaluation.
std::optional<term_sum> run_evaluation(evaluation& pass, std::string& text) {
    push_text(pass, text, nullptr);
    while (true) {
        level& current = pass.levels.back();
        bool nested = false;
        while (current.more) {
            split_operand part;
            if (!next_operand(current.text, *current.closing, current.pos, current.end,
                              !current.started, part, current.more)) {
                return std::nullopt;
            }
            current.started = true;
            term_sum value;
            const term_step step = evaluate_term(pass, current, part.text, value);
            if (step == term_step::failed) return std::nullopt;
            if (step == term_step::nested) {
                current.pending_op = part.op;
                nested = true;
                break;
            }
            if (!current.fold.take(std::move(value), part.op)) return std::nullopt;
        }
        if (nested) continue;

        term_sum result = current.fold.result();
        symbol_entry* equate = current.equate;
        pass.levels.pop_back();
        if (equate) result = settle_equate(pass, equate, std::move(result));
        if (pass.levels.empty()) return result;
        level& outer = pass.levels.back();
        if (!outer.fold.take(std::move(result), outer.pending_op)) return std::nullopt;
    }
}

}  // namespace

std::optional<linear_expr> evaluate_expression(std::string& text) {
    return evaluate_expression(text, item_text());
}

std::optional<linear_expr> evaluate_expression(std::string& text, item_text source) {
    remove_blanks(text);
    evaluation pass;
    pass.known = &equates_known_now();
    pass.root = text.data();
    std::uint32_t id = 0;
    // A text that is one name keeps its id as such; asking for it of any
    // other text would write over what that text keeps.
    if (symbols.sole_name_id(source, id) ||
        (is_plain_name(source) && symbols.defined_id(source, id))) {
        pass.sole_name = symbols.entry(id);
    }
    std::optional<term_sum> sum = run_evaluation(pass, text);
    if (!sum) {
        // Every equate still under way contains the failure, or reaches
        // itself through the one that failed.
        for (const level& unfinished : pass.levels) {
            if (unfinished.equate) pass.known->values[unfinished.equate].fails = true;
        }
        return std::nullopt;
    }
    return to_linear_expr(*sum);
}

expr_class classify_expression(const std::optional<linear_expr>& expr) {
    if (!expr) return EXPR_INVALID;
    std::uint32_t sum = 0;
    for (const expr_term& term : expr->terms) sum += static_cast<std::uint32_t>(term.coefficient);
    if (sum == 0) return EXPR_CONSTANT;
    if (sum == 1) return EXPR_ADDRESS;
    return EXPR_COMPLEX;
}

void forget_known_equates() { known_this_run = known_equates{}; }

int resolve_symbol(std::string& buffer) {
    const symbol_entry* entry = find_symbol(buffer);
    if (!entry) return 0;
    buffer = entry->value;
    return entry->kind;
}

}  // namespace zedmorph
