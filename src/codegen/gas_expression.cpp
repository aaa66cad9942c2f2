#include "codegen/gas_expression.h"

#include <cctype>
#include <string>

#include "symbols/symbol_table.h"

namespace zedmorph {

namespace {

bool is_name_start(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '?' ||
           c == '@';
}

bool is_name_char(char c) {
    return is_name_start(c) || std::isdigit(static_cast<unsigned char>(c));
}

bool is_hex_digit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Characters after which an operand, not an operator, comes: there a "*" is
// the location counter and not a product.
bool expects_operand(char last) {
    return last == '\0' || std::string_view("(+-*/&|^~!<>=,#%").find(last) != std::string_view::npos;
}

// A number token as the Z80 assemblers write it, in gas's spelling:
// 0FFh and 0x1F are hexadecimal, 101b binary; decimal stays.
std::string gas_number(std::string_view token) {
    const char last = token.back();
    if ((last == 'h' || last == 'H') && token.size() > 1) {
        return "$" + std::string(token.substr(0, token.size() - 1));
    }
    if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        return "$" + std::string(token.substr(2));
    }
    if ((last == 'b' || last == 'B') && token.size() > 1 &&
        token.substr(0, token.size() - 1).find_first_not_of("01") == std::string_view::npos) {
        return "%" + std::string(token.substr(0, token.size() - 1));
    }
    return std::string(token);
}

std::size_t token_end(std::string_view expr, std::size_t start) {
    std::size_t end = start;
    while (end < expr.size() && is_name_char(expr[end])) ++end;
    return end;
}

bool names_computed(std::string_view expr, int depth);

bool name_computed(std::string_view name, int depth) {
    const symbol_entry* entry = find_symbol(name);
    if (!entry || entry->kind == SYMBOL_SYSTEM_CALL) return false;
    if (entry->kind == SYMBOL_LABEL) return true;
    return depth < 16 && names_computed(entry->value, depth + 1);
}

bool names_computed(std::string_view expr, int depth) {
    for (std::size_t i = 0; i < expr.size();) {
        const char c = expr[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = expr.find(c, i + 1);
            i = close == std::string_view::npos ? expr.size() : close + 1;
        } else if (c == '$') {
            ++i;
            while (i < expr.size() && is_hex_digit(expr[i])) ++i;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            i = token_end(expr, i);
        } else if (is_name_start(c)) {
            const std::size_t end = token_end(expr, i);
            if (!name_computed(expr.substr(i, end - i), depth)) return false;
            i = end;
        } else {
            ++i;
        }
    }
    return true;
}

}  // namespace

std::string gas_expression(std::string_view expr) {
    std::string out;
    char last = '\0';  // the last character of expr before i that is not blank
    for (std::size_t i = 0; i < expr.size();) {
        const char c = expr[i];
        std::size_t next = i + 1;
        if ((c == '\'' || c == '"') && i + 2 < expr.size() && expr[i + 2] == c) {
            out += std::to_string(static_cast<unsigned char>(expr[i + 1]));
            next = i + 3;
        } else if (c == '\'' || c == '"') {
            const std::size_t close = expr.find(c, i + 1);
            next = close == std::string_view::npos ? expr.size() : close + 1;
            out.append(expr.substr(i, next - i));
        } else if (c == '$' && !(next < expr.size() && is_hex_digit(expr[next]))) {
            out += gas_location_counter;
        } else if (c == '$') {
            while (next < expr.size() && is_hex_digit(expr[next])) ++next;
            out.append(expr.substr(i, next - i));
        } else if (c == '*' && expects_operand(last)) {
            out += gas_location_counter;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            next = token_end(expr, i);
            out += gas_number(expr.substr(i, next - i));
        } else if (is_name_start(c)) {
            next = token_end(expr, i);
            out.append(expr.substr(i, next - i));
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

bool is_computed_by_assembler(std::string_view expr) { return names_computed(expr, 0); }

}  // namespace zedmorph
