#include "expr/condition_expr.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/digits.h"
#include "parser/name_scan.h"
#include "parser/nesting.h"
#include "symbols/macros.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

namespace {

// Names stand for texts that are evaluated in their place; a name that
// stands for itself, or parentheses nested without end, stop here.
constexpr int max_condition_depth = 64;
// Steps one condition may take: names that each stand for two others would
// otherwise double the work at every level.
constexpr std::size_t max_condition_steps = 100000;

// What one evaluation shares across the names it meets: the steps taken and
// their limit, and the value of every name evaluated so far (by its
// definition), so that a name used many times, or standing for others that
// are, is read once.
struct condition_evaluation {
    std::size_t steps = 0;
    std::size_t step_limit = 0;
    std::unordered_map<const void*, std::optional<std::uint32_t>> values;
};

// Recursive descent, lowest precedence first: || && | ^ & (== !=) (< > <= >=)
// (<< >>) (+ -) (* / %) and the unary ! ~ - +.
class condition_parser {
public:
    condition_parser(std::string_view text, int depth, condition_evaluation& evaluation)
        : text_(text), depth_(depth), evaluation_(evaluation) {}

    std::optional<std::int32_t> whole() {
        std::optional<std::uint32_t> value = binary(0);
        skip_blanks();
        if (!value || pos_ != text_.size()) return std::nullopt;
        return static_cast<std::int32_t>(*value);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_;
    condition_evaluation& evaluation_;

    // Counts `count` steps; false once the evaluation has taken too many.
    bool step(std::size_t count) {
        evaluation_.steps += count;
        return evaluation_.steps <= evaluation_.step_limit;
    }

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
        if (!step(1) || depth_ >= max_condition_depth) return std::nullopt;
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
        if (c == '\'' && pos_ + 2 < text_.size() && text_[pos_ + 2] == '\'') {
            pos_ += 3;
            return static_cast<unsigned char>(text_[pos_ - 2]);
        }
        const std::size_t start = pos_;
        if (c == '$' || c == '%') ++pos_;
        while (pos_ < text_.size() && is_name_char(text_[pos_])) ++pos_;
        const std::string_view word = text_.substr(start, pos_ - start);
        if (c == '$') return digits_in_base(word.substr(1), 16);
        if (c == '%') return digits_in_base(word.substr(1), 2);
        if (is_name_start(c)) return name_value(word);
        return number(word);
    }

    // 123, 0x7B, 7Bh, 1111011b.
    static std::optional<std::uint32_t> number(std::string_view word) {
        if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
            return digits_in_base(word.substr(2), 16);
        }
        const char last = word.empty() ? '\0' : word.back();
        if (last == 'h' || last == 'H') return digits_in_base(word.substr(0, word.size() - 1), 16);
        if (last == 'b' || last == 'B') {
            std::optional<std::uint32_t> binary = digits_in_base(word.substr(0, word.size() - 1), 2);
            if (binary) return binary;
        }
        return digits_in_base(word, 10);
    }

    // A defined constant or an equate stands for the value of its text. The
    // text is read where it is kept, and its reading counts a step a byte.
    std::optional<std::uint32_t> name_value(std::string_view name) {
        std::string_view text;
        const void* key = nullptr;
        if (const macro_definition* macro = find_macro(name);
            macro && !macro->builtin && macro->parameter_count == 0) {
            text = macro->literal;
            key = macro;
        } else if (const symbol_entry* entry = find_symbol(name);
                   entry && entry->kind == SYMBOL_EQUATE) {
            text = entry->value;
            key = entry;
        } else {
            return std::nullopt;
        }
        if (const auto known = evaluation_.values.find(key); known != evaluation_.values.end()) {
            return known->second;
        }
        std::optional<std::uint32_t> value;
        if (step(text.size())) {
            const std::optional<std::int32_t> whole =
                condition_parser(text, depth_ + 1, evaluation_).whole();
            if (whole) value = static_cast<std::uint32_t>(*whole);
        }
        // A name without a value (past the step limit, too deep, malformed)
        // fails the whole condition, so only values are ever read back.
        evaluation_.values.emplace(key, value);
        return value;
    }
};

}  // namespace

std::optional<std::int32_t> evaluate_condition(std::string_view text) {
    // The steps come out of the run's allowance for conditions too, so that
    // the conditions cost in proportion to the source however many follow
    // one another.
    condition_evaluation evaluation;
    evaluation.step_limit = std::min(max_condition_steps, condition_step_allowance());
    const std::optional<std::int32_t> value = condition_parser(text, 0, evaluation).whole();
    nesting.condition_steps += std::min(evaluation.steps, evaluation.step_limit);
    return value;
}

bool name_is_defined(std::string_view name) {
    if (const macro_definition* macro = find_macro(name); macro && !macro->builtin) return true;
    const symbol_entry* entry = find_symbol(name);
    return entry && (entry->kind == SYMBOL_LABEL || entry->kind == SYMBOL_EQUATE);
}

}  // namespace zedmorph
