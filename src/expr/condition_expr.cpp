#include "expr/condition_expr.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "expr/equate_walk.h"
#include "expr/z80_atoms.h"
#include "symbols/macros.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

namespace {

// Parentheses and unary operators nested without end stop here: each
// level is a call of the parser.
constexpr int max_nesting = 64;
// Steps one condition may take: names that each stand for two others would
// otherwise double the work at every level.
constexpr std::size_t max_condition_steps = 100000;

// What one evaluation shares across the texts it reads: the steps taken and
// their limit, and the value of every definition worked out so far, so that
// a name used many times, or standing for others that are, is read once.
struct condition_evaluation {
    std::size_t steps = 0;
    std::size_t step_limit = 0;
    known_values<std::uint32_t> values;
    // What each name, as spelled in the texts read, stands for (none for
    // nothing): found while the texts are scanned, once a spelling, so that
    // neither the scan nor the parser asks the tables again.
    std::unordered_map<std::string_view, std::optional<named_text>> names;

    // Counts `count` steps; false once the evaluation has taken too many.
    bool step(std::size_t count) {
        steps += count;
        return steps <= step_limit;
    }
};

// A defined constant (without parameters) or an equate stands for its text;
// a constant hides an equate of the same name.
std::optional<named_text> definition_of(std::string_view name) {
    if (const macro_definition* macro = find_macro(name);
        macro && !macro->builtin && macro->parameter_count == 0) {
        return named_text{macro, macro->literal};
    }
    if (const symbol_entry* entry = find_symbol(name); entry && entry->kind == SYMBOL_EQUATE) {
        return named_text{entry, entry->value};
    }
    return std::nullopt;
}

// The names of a condition's text as the parser reads them: words from a
// letter or "_" that no other name character or "$" comes before, outside
// the character constants; the words of numbers ($1F, 0FFh) hold none. A
// word after "%" counts as a name, as in A%B; where "%" begins a binary
// number instead, a name after it cannot be evaluated anyway.
template <class Found>
void for_each_condition_name(std::string_view text, condition_evaluation& evaluation,
                             Found&& found) {
    std::size_t p = 0;
    while (p < text.size()) {
        const char c = text[p];
        if (c == '\'' && character_constant(text, p)) {
            p += 3;
        } else if (c == '$' || is_decimal_digit(c)) {
            p = atom_end(text, p);
        } else if (is_name_start(c)) {
            const std::size_t start = p;
            while (p < text.size() && is_name_char(text[p])) ++p;
            const auto [named, first_met] = evaluation.names.try_emplace(text.substr(start, p - start));
            if (first_met) named->second = definition_of(named->first);
            if (named->second) found(*named->second);
        } else {
            ++p;
        }
    }
}

// Recursive descent, lowest precedence first: || && | ^ & (== !=) (< > <= >=)
// (<< >>) (+ -) (* / %) and the unary ! ~ - +.
class condition_parser {
public:
    condition_parser(std::string_view text, condition_evaluation& evaluation)
        : text_(text), evaluation_(evaluation) {}

    std::optional<std::int32_t> whole() {
        std::optional<std::uint32_t> value = binary(0);
        skip_blanks();
        if (!value || pos_ != text_.size()) return std::nullopt;
        return static_cast<std::int32_t>(*value);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    condition_evaluation& evaluation_;

    void skip_blanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }

    // Takes `op` when it stands next and is not the start of a longer one.
    bool take(std::string_view op) {
        skip_blanks();
        if (text_.substr(pos_, op.size()) != op) return false;
        const char after = pos_ + op.size() < text_.size() ? text_[pos_ + op.size()] : '\0';
        if (op.size() == 1 && (op[0] == '|' || op[0] == '&' || op[0] == '<' || op[0] == '>') &&
            (after == op[0] || after == '=')) {
            return false;
        }
        if ((op == "<" || op == ">") && after == '>') return false;
        pos_ += op.size();
        return true;
    }

    static constexpr std::string_view levels[][4] = {
        {"||"}, {"&&"}, {"|"}, {"^"}, {"&"}, {"==", "!=", "<>", "="},
        {"<=", ">=", "<", ">"}, {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"},
    };
    static constexpr int level_count = sizeof levels / sizeof levels[0];

    std::optional<std::uint32_t> binary(int level) {
        if (level == level_count) return unary();
        std::optional<std::uint32_t> left = binary(level + 1);
        for (;;) {
            if (!left) return std::nullopt;
            std::string_view op;
            for (std::string_view candidate : levels[level]) {
                if (!candidate.empty() && take(candidate)) {
                    op = candidate;
                    break;
                }
            }
            if (op.empty()) return left;
            const std::optional<std::uint32_t> right = binary(level + 1);
            if (!right) return std::nullopt;
            left = apply(op, *left, *right);
        }
    }

    static std::optional<std::uint32_t> apply(std::string_view op, std::uint32_t a,
                                              std::uint32_t b) {
        const auto sa = static_cast<std::int32_t>(a);
        const auto sb = static_cast<std::int32_t>(b);
        if (op == "||") return (a != 0 || b != 0) ? 1u : 0u;
        if (op == "&&") return (a != 0 && b != 0) ? 1u : 0u;
        if (op == "|") return a | b;
        if (op == "^") return a ^ b;
        if (op == "&") return a & b;
        // A lone "=" is equality too, as in the dialect's own assembler.
        if (op == "==" || op == "=") return a == b ? 1u : 0u;
        if (op == "!=" || op == "<>") return a != b ? 1u : 0u;
        if (op == "<=") return sa <= sb ? 1u : 0u;
        if (op == ">=") return sa >= sb ? 1u : 0u;
        if (op == "<") return sa < sb ? 1u : 0u;
        if (op == ">") return sa > sb ? 1u : 0u;
        if (op == "<<") return b >= 32 ? 0u : a << b;
        if (op == ">>") return b >= 32 ? 0u : a >> b;
        if (op == "+") return a + b;
        if (op == "-") return a - b;
        if (op == "*") return a * b;
        if (b == 0) return std::nullopt;
        // In 64 bits, so that the most negative value divided by -1 wraps.
        const std::int64_t quotient = std::int64_t{sa} / sb;
        const std::int64_t remainder = std::int64_t{sa} % sb;
        return static_cast<std::uint32_t>(op == "/" ? quotient : remainder);
    }

    std::optional<std::uint32_t> unary() {
        if (!evaluation_.step(1) || depth_ >= max_nesting) return std::nullopt;
        ++depth_;
        std::optional<std::uint32_t> value;
        if (take("!")) {
            value = unary();
            if (value) value = *value == 0 ? 1u : 0u;
        } else if (take("~")) {
            value = unary();
            if (value) value = ~*value;
        } else if (take("-")) {
            value = unary();
            if (value) value = 0u - *value;
        } else if (take("+")) {
            value = unary();
        } else {
            value = primary();
        }
        --depth_;
        return value;
    }

    std::optional<std::uint32_t> primary() {
        skip_blanks();
        if (pos_ == text_.size()) return std::nullopt;
        const char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            std::optional<std::uint32_t> value = binary(0);
            if (!take(")")) return std::nullopt;
            return value;
        }
        if (const std::optional<unsigned char> code = character_constant(text_, pos_);
            code && c == '\'') {
            pos_ += 3;
            return *code;
        }
        const std::size_t start = pos_;
        pos_ = atom_end(text_, pos_);
        const std::string_view word = text_.substr(start, pos_ - start);
        if (is_name_start(c)) return name_value(word);
        return number_value(word);
    }

    // A defined constant or an equate stands for the value of its text,
    // worked out before this text was read.
    std::optional<std::uint32_t> name_value(std::string_view name) const {
        const auto named = evaluation_.names.find(name);
        if (named == evaluation_.names.end() || !named->second) return std::nullopt;
        return value_known(evaluation_.values, named->second->key);
    }
};

std::optional<std::uint32_t> whole_value(std::string_view text, condition_evaluation& evaluation) {
    const std::optional<std::int32_t> whole = condition_parser(text, evaluation).whole();
    if (!whole) return std::nullopt;
    return static_cast<std::uint32_t>(*whole);
}

}  // namespace

std::optional<std::int32_t> evaluate_condition(std::string_view text, std::size_t step_allowance,
                                               std::size_t& steps_taken) {
    condition_evaluation evaluation;
    evaluation.step_limit = std::min(max_condition_steps, step_allowance);
    // Each definition costs a step a byte of its text when it is read; one
    // without a value (past the step limit, reaching itself, malformed)
    // fails every condition that uses it.
    settle_definitions<std::uint32_t>(
        text, evaluation.values,
        [&](std::string_view definition, auto&& found) {
            for_each_condition_name(definition, evaluation, found);
        },
        [&](const named_text& definition) { return evaluation.step(definition.text.size()); },
        [&](const named_text& definition) { return whole_value(definition.text, evaluation); });
    std::optional<std::int32_t> value;
    if (evaluation.steps <= evaluation.step_limit) value = condition_parser(text, evaluation).whole();
    steps_taken = std::min(evaluation.steps, evaluation.step_limit);
    return value;
}

bool name_is_defined(std::string_view name) {
    if (const macro_definition* macro = find_macro(name); macro && !macro->builtin) return true;
    const symbol_entry* entry = find_symbol(name);
    return entry && (entry->kind == SYMBOL_LABEL || entry->kind == SYMBOL_EQUATE);
}

}  // namespace zedmorph
