#include "codegen/gas_expression.h"

#include <cctype>
#include <optional>
#include <string>

#include "expr/equate_walk.h"
#include "expr/z80_atoms.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

namespace {

// Characters after which an operand, not an operator, comes: there a "*" is
// the location counter and not a product.
bool expects_operand(char last) {
    return last == '\0' || std::string_view("(+-*/&|^~!<>=,#%").find(last) != std::string_view::npos;
}

bool is_all_decimal(std::string_view token) {
    for (char c : token) {
        if (!is_decimal_digit(c)) return false;
    }
    return true;
}

// A number token as the Z80 assemblers write it, in gas's spelling:
// 0FFh and 0x1F are hexadecimal, 101b binary; decimal stays.
std::string gas_number(std::string_view token) {
    if (is_all_decimal(token)) return std::string(token);
    const number_form form = number_form_of(token);
    if (form.base == 16) return "$" + std::string(form.digits);
    if (form.base == 2) return "%" + std::string(form.digits);
    return std::string(token);
}

// Names here take gas's wider set of characters, and a number token runs on
// over them as a name would.
std::size_t token_end(std::string_view expr, std::size_t start) {
    std::size_t end = start;
    while (end < expr.size() && is_wide_name_char(expr[end])) ++end;
    return end;
}

// The next name in text from `at` on, passing over quoted text and numbers;
// empty at the end. `at` moves past it.
std::string_view next_name(std::string_view text, std::size_t& at) {
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\'' || c == '"') {
            const std::size_t close = text.find(c, at + 1);
            at = close == std::string_view::npos ? text.size() : close + 1;
        } else if (c == '$') {
            ++at;
            while (at < text.size() && is_hex_digit(text[at])) ++at;
        } else if (is_decimal_digit(c)) {
            at = token_end(text, at);
        } else if (is_wide_name_start(c)) {
            const std::size_t start = at;
            at = token_end(text, at);
            return text.substr(start, at - start);
        } else {
            ++at;
        }
    }
    return {};
}

// "@" is not a name character for gas: the library's entries are written
// with "_" there.
constexpr std::string_view library_names[] = {"ti85lib2@", "ti85lib3@"};

void append_name(std::string& out, std::string_view name) {
    if (name.find('@') == std::string_view::npos) {
        out.append(name);
        return;
    }
    std::string spelled(name);
    for (std::string_view library : library_names) {
        for (std::size_t at = spelled.find(library); at != std::string::npos;
             at = spelled.find(library, at + library.size())) {
            spelled[at + library.size() - 1] = '_';
        }
    }
    out += spelled;
}

// Most operands are names, decimal numbers, $-hexadecimal numbers and
// operators, which gas reads as written: none of the forms gas_expression
// respells is in them.
bool keeps_its_spelling(std::string_view expr) {
    for (std::size_t i = 0; i < expr.size();) {
        const char c = expr[i];
        if (c == '$' && !is_location_counter(expr, i)) {
            for (++i; i < expr.size() && is_hex_digit(expr[i]);) ++i;
            continue;
        }
        if (c == '\'' || c == '"' || c == '$' || c == '*' || c == '@') return false;
        if (!is_wide_name_char(c)) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        for (; end < expr.size() && is_wide_name_char(expr[end]); ++end) {
            if (expr[end] == '@') return false;
        }
        if (is_decimal_digit(c) && !is_all_decimal(expr.substr(i, end - i))) return false;
        i = end;
    }
    return true;
}

}  // namespace

std::string gas_name(std::string_view name) {
    std::string out;
    append_name(out, name);
    return out;
}

std::string gas_expression(std::string_view expr) {
    if (keeps_its_spelling(expr)) return std::string(expr);
    std::string out;
    char last = '\0';  // the last character of expr before i that is not blank
    for (std::size_t i = 0; i < expr.size();) {
        const char c = expr[i];
        std::size_t next = i + 1;
        if (const std::optional<unsigned char> code = character_constant(expr, i)) {
            out += std::to_string(*code);
            next = i + 3;
        } else if (c == '\'' || c == '"') {
            const std::size_t close = expr.find(c, i + 1);
            next = close == std::string_view::npos ? expr.size() : close + 1;
            out.append(expr.substr(i, next - i));
        } else if (is_location_counter(expr, i)) {
            out += gas_location_counter;
        } else if (c == '$') {
            while (next < expr.size() && is_hex_digit(expr[next])) ++next;
            out.append(expr.substr(i, next - i));
        } else if (c == '*' && expects_operand(last)) {
            out += gas_location_counter;
        } else if (is_decimal_digit(c)) {
            next = token_end(expr, i);
            out += gas_number(expr.substr(i, next - i));
        } else if (is_wide_name_start(c)) {
            next = token_end(expr, i);
            append_name(out, expr.substr(i, next - i));
        } else {
            out.push_back(c);
        }
        if (c != ' ' && c != '\t') last = expr[next - 1];
        i = next;
    }
    return out;
}

bool is_plain_number_within(std::string_view expr, long long low, long long high) {
    bool negative = !expr.empty() && expr[0] == '-';
    if (negative) expr.remove_prefix(1);
    int base = 10;
    if (!expr.empty() && (expr[0] == '$' || expr[0] == '%')) {
        base = expr[0] == '$' ? 16 : 2;
        expr.remove_prefix(1);
    }
    if (expr.empty()) return false;
    long long value = 0;
    for (char c : expr) {
        const bool digit_of_base = base == 16 ? is_hex_digit(c)
                                   : base == 2 ? (c == '0' || c == '1')
                                               : std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (!digit_of_base) return false;
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        value = value * base + digit;
        if (value > 0xFFFFFFFFll) return false;  // far beyond any range asked
    }
    if (negative) value = -value;
    return value >= low && value <= high;
}

namespace {

// gas computes a name that is a label, or an equate it computes; nothing
// else (a name never defined, a library entry).
bool all_names_computed(std::string_view text, const known_values<bool>& known) {
    std::size_t at = 0;
    for (std::string_view name = next_name(text, at); !name.empty(); name = next_name(text, at)) {
        const symbol_entry* entry = find_symbol(name);
        if (!entry || entry->kind == SYMBOL_SYSTEM_CALL) return false;
        if (entry->kind != SYMBOL_EQUATE) continue;
        if (!value_known(known, entry)) return false;
    }
    return true;
}

}  // namespace

namespace {

// Whether `name` stands in `source` as a whole name, written with the
// characters of a Z80 name only.
bool stands_as_name_in(std::string_view name, std::string_view source) {
    for (char c : name) {
        if (!is_name_char(c)) return false;
    }
    for (std::size_t at = source.find(name); at != std::string_view::npos;
         at = source.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        const bool starts = at == 0 || !is_name_char(source[at - 1]);
        const bool ends = end == source.size() || !is_name_char(source[end]);
        if (starts && ends) return true;
    }
    return false;
}

// The id of the one name of expr, when it is the one the reading found in
// `source` (a text that is one name, or holds one among other characters).
bool sole_name_of(std::string_view expr, item_text source, std::uint32_t& id) {
    std::size_t at = 0;
    const std::string_view name = next_name(expr, at);
    if (name.empty() || !next_name(expr, at).empty()) return false;
    if (source.view() == name) return symbols.defined_id(source, id);
    return symbols.sole_name_id(source, id) && stands_as_name_in(name, source);
}

}  // namespace

bool is_computed_by_assembler(std::string_view expr, computed_equates& equates, item_text source) {
    std::uint32_t id = 0;
    if (!sole_name_of(expr, source, id)) return is_computed_by_assembler(expr, equates);
    switch (symbols.kind_of(id)) {
    case SYMBOL_LABEL: return true;
    case SYMBOL_EQUATE: return is_computed_by_assembler(expr, equates);
    default: return false;
    }
}

bool is_computed_by_assembler(std::string_view expr, computed_equates& equates) {
    // Most operands name labels only, or nothing: with no equate among the
    // names there is nothing to settle first.
    // The kind stands by id beside the records, which in a large program
    // lie anywhere in memory.
    bool names_an_equate = false;
    std::size_t at = 0;
    for (std::string_view name = next_name(expr, at); !name.empty(); name = next_name(expr, at)) {
        std::uint32_t id = 0;
        if (!symbols.defined_id(name, id)) return false;
        const int kind = symbols.kind_of(id);
        if (kind == SYMBOL_SYSTEM_CALL) return false;
        if (kind == SYMBOL_EQUATE) names_an_equate = true;
    }
    if (!names_an_equate) return true;
    settle_definitions<bool>(
        expr, equates.known,
        [](std::string_view text, auto&& found) {
            std::size_t at = 0;
            for (std::string_view name = next_name(text, at); !name.empty(); name = next_name(text, at)) {
                const symbol_entry* entry = find_symbol(name);
                if (entry && entry->kind == SYMBOL_EQUATE) found(named_text{entry, entry->value});
            }
        },
        [](const named_text&) { return true; },
        [&](const named_text& equate) -> std::optional<bool> {
            if (!all_names_computed(equate.text, equates.known)) return std::nullopt;
            return true;
        });
    return all_names_computed(expr, equates.known);
}

}  // namespace zedmorph
