#include "expr/rom_address.h"

#include <cstdint>
#include <optional>
#include <string>

#include "expr/equate_walk.h"
#include "expr/z80_atoms.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

namespace {

constexpr std::uint32_t ram_start = 0x8000;

// The values of the equates read so far in this run. The addresses are asked
// for once the table is complete, so an equate keeps its value from one
// operand to the next; should the table change after all, they are read
// again.
struct known_equate_values {
    std::uint64_t table_changes = 0;
    known_values<std::uint32_t> values;
};

known_equate_values known_this_run;

known_values<std::uint32_t>& values_known_now() {
    if (known_this_run.table_changes != symbols.changes()) {
        known_this_run.values.clear();
        known_this_run.table_changes = symbols.changes();
    }
    return known_this_run.values;
}

std::string without_blanks(std::string_view text) {
    std::string stripped;
    for (char c : text) {
        if (c != ' ' && c != '\t') stripped += c;
    }
    return stripped;
}

// Calls term(text, subtract) for each term of a sum (blanks already gone)
// and stops at the first false; false then.
template <class Term>
bool for_each_term(std::string_view sum, Term&& term) {
    std::size_t at = 0;
    bool subtract = false;
    if (!sum.empty() && (sum[0] == '+' || sum[0] == '-')) {
        subtract = sum[0] == '-';
        at = 1;
    }
    while (true) {
        const std::size_t end = sum.find_first_of("+-", at);
        if (!term(sum.substr(at, end - at), subtract)) return false;
        if (end == std::string_view::npos) return true;
        subtract = sum[end] == '-';
        at = end + 1;
    }
}

const symbol_entry* equate_named(std::string_view term) {
    if (term.empty() || number_value(term)) return nullptr;
    const symbol_entry* entry = find_symbol(term);
    return entry && entry->kind == SYMBOL_EQUATE ? entry : nullptr;
}

// Terms joined by + and -, each a number or an equate of such a sum; the Z80
// keeps 16 bits.
std::optional<std::uint32_t> sum_value(std::string_view text,
                                       const known_values<std::uint32_t>& known) {
    const std::string stripped = without_blanks(text);
    std::uint32_t total = 0;
    const bool whole = for_each_term(stripped, [&](std::string_view term, bool subtract) {
        std::optional<std::uint32_t> value = term.empty() ? std::nullopt : number_value(term);
        if (!value) {
            const symbol_entry* entry = equate_named(term);
            if (!entry) return false;
            value = value_known(known, entry);
            if (!value) return false;
        }
        total = subtract ? total - *value : total + *value;
        return true;
    });
    if (!whole) return std::nullopt;
    return total & 0xFFFFu;
}

}  // namespace

bool is_rom_address(std::string_view expression) {
    known_values<std::uint32_t>& known = values_known_now();
    settle_definitions<std::uint32_t>(
        expression, known,
        [](std::string_view text, auto&& found) {
            for_each_term(without_blanks(text), [&](std::string_view term, bool) {
                if (const symbol_entry* entry = equate_named(term)) found(named_text{entry, entry->value});
                return true;
            });
        },
        [](const named_text&) { return true; },
        [&](const named_text& equate) { return sum_value(equate.text, known); });
    const std::optional<std::uint32_t> value = sum_value(expression, known);
    return value && *value < ram_start;
}

void forget_rom_addresses() { known_this_run = known_equate_values{}; }

}  // namespace zedmorph
