#include "expr/rom_address.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/digits.h"
#include "core/nocase.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

namespace {

// An equate of an equate of ... a number: deeper chains are not followed.
constexpr int max_equate_depth = 8;
constexpr std::uint32_t ram_start = 0x8000;

// $FF, 0xFF, 0FFh, %101, 101b, 255; anything else is not a number here.
std::optional<std::uint32_t> number_value(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] == '$') return digits_in_base(text.substr(1), 16);
    if (text[0] == '%') return digits_in_base(text.substr(1), 2);
    if (text[0] < '0' || text[0] > '9') return std::nullopt;
    if (text.size() > 2 && text[0] == '0' && fold_case(text[1]) == 'x') return digits_in_base(text.substr(2), 16);
    const char last = fold_case(text.back());
    if (last == 'h') return digits_in_base(text.substr(0, text.size() - 1), 16);
    if (last == 'b' && text.find_first_not_of("01", 0) == text.size() - 1) {
        return digits_in_base(text.substr(0, text.size() - 1), 2);
    }
    return digits_in_base(text, 10);
}

std::optional<std::uint32_t> sum_value(std::string_view text, int depth);

std::optional<std::uint32_t> term_value(std::string_view term, int depth) {
    if (term.empty()) return std::nullopt;
    if (std::optional<std::uint32_t> number = number_value(term)) return number;
    const symbol_entry* entry = find_symbol(std::string(term));
    if (!entry || entry->kind != SYMBOL_EQUATE || depth >= max_equate_depth) return std::nullopt;
    return sum_value(entry->value, depth + 1);
}

// Terms joined by + and -, blanks ignored; the Z80 keeps 16 bits.
std::optional<std::uint32_t> sum_value(std::string_view text, int depth) {
    std::string stripped;
    for (char c : text) {
        if (c != ' ' && c != '\t') stripped += c;
    }
    std::uint32_t total = 0;
    std::size_t at = 0;
    bool subtract = false;
    if (!stripped.empty() && (stripped[0] == '+' || stripped[0] == '-')) {
        subtract = stripped[0] == '-';
        at = 1;
    }
    while (true) {
        const std::size_t end = stripped.find_first_of("+-", at);
        const std::string_view term = std::string_view(stripped).substr(at, end - at);
        const std::optional<std::uint32_t> value = term_value(term, depth);
        if (!value) return std::nullopt;
        total = subtract ? total - *value : total + *value;
        if (end == std::string::npos) return total & 0xFFFFu;
        subtract = stripped[end] == '-';
        at = end + 1;
    }
}

}  // namespace

bool is_rom_address(std::string_view expression) {
    const std::optional<std::uint32_t> value = sum_value(expression, 0);
    return value && *value < ram_start;
}

}  // namespace zedmorph
