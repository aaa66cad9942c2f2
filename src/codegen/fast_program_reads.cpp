// Under fast: a read of a byte or word of the program itself (a label plus
// a number) is relative to the program counter, RA_label+k(pc), which the
// 68000 reads in 4 clock periods less than the absolute long address the
// default form writes (12 instead of 16 for a byte or word into a data
// register). Only reads: the 68000 writes nothing relative to the pc.
#include <cstdint>
#include <optional>
#include <string>

#include "codegen/fast_forms.h"
#include "codegen/gas_dialect.h"
#include "core/options.h"
#include "core/program_placement.h"
#include "expr/linear_expr.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

namespace {

// How far from its label a place may lie: the memory block holds $6000
// bytes, so that RA_label+k stays within a 16-bit displacement of every
// instruction of the program.
constexpr std::int64_t farthest_offset = 0x100;

// RA_label+k for `expression` plus `byte`, unspelled, or none.
std::optional<std::string> program_place(const std::string& expression, int byte) {
    // With turbo a label is reached through a0 in its own way; a shell
    // program's labels hold its own origin's values.
    if (options.turbo || program_placement.shell_program) return std::nullopt;
    std::string text = expression;
    const std::optional<linear_expr> expr = evaluate_expression(text);
    if (classify_expression(expr) != EXPR_ADDRESS || expr->terms.size() != 1 ||
        expr->terms[0].coefficient != 1) {
        return std::nullopt;
    }
    const symbol_entry* entry = find_symbol(std::string_view(expr->terms[0].name));
    if (!entry || entry->kind != SYMBOL_LABEL) return std::nullopt;
    const std::int64_t offset = std::int64_t{expr->constant} + byte;
    if (offset < -farthest_offset || offset > farthest_offset) return std::nullopt;
    std::string place = "RA_" + std::string(entry->name);
    if (offset != 0) place += (offset < 0 ? "-" : "+") + std::to_string(offset < 0 ? -offset : offset);
    return place;
}

}  // namespace

std::optional<std::string> pc_relative_operand(const std::string& expression, int byte) {
    const std::optional<std::string> place = program_place(expression, byte);
    if (!place) return std::nullopt;
    return spell_expression(*place) + "(pc)";
}

}  // namespace zedmorph
