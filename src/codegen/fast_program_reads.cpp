// Under fast: a byte or word of the program itself (a label plus a number)
// is reached without the absolute long address the default form writes. A
// read is relative to the program counter, RA_label+k(pc); a write, which
// the 68000 has no pc-relative form for, is relative to a0: the program
// lies in the Z80 memory that a0 reaches, its start _comment at a0+$2000
// and its last byte below a0+$8000. Either costs 4 clock periods less than
// the long address (a byte or word between memory and a data register 12
// instead of 16).
#include <cstdint>
#include <optional>
#include <string>

#include "codegen/fast_forms.h"
#include "codegen/gas_dialect.h"
#include "core/options.h"
#include "core/program_placement.h"
#include "expr/linear_expr.h"
#include "expr/memory_operand.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

namespace {

// How far from its label a place may lie: the memory block holds $6000
// bytes, so that RA_label+k stays within a 16-bit displacement of every
// instruction of the program, and of a0 while it lies in the block.
constexpr std::int64_t farthest_offset = 0x100;

// RA_label+k for the address plus `byte`, unspelled, or none.
std::optional<std::string> program_place(const evaluated_address& address, int byte) {
    // With turbo a label is reached through a0 in its own way; a shell
    // program's labels hold its own origin's values.
    if (options.turbo || program_placement.shell_program) return std::nullopt;
    const std::optional<linear_expr>& expr = address.expr;
    if (classify_expression(expr) != EXPR_ADDRESS || expr->terms.size() != 1 ||
        expr->terms[0].coefficient != 1) {
        return std::nullopt;
    }
    const std::uint32_t id = expr->terms[0].id;
    if (symbols.kind_of(id) != SYMBOL_LABEL) return std::nullopt;
    const std::int64_t offset = std::int64_t{expr->constant} + byte;
    if (offset < -farthest_offset || offset > farthest_offset) return std::nullopt;
    std::string place = "RA_" + std::string(symbols.entry(id)->name);
    if (offset != 0) place += (offset < 0 ? "-" : "+") + std::to_string(offset < 0 ? -offset : offset);
    return place;
}

}  // namespace

std::optional<std::string> pc_relative_operand(const evaluated_address& address, int byte) {
    const std::optional<std::string> place = program_place(address, byte);
    if (!place) return std::nullopt;
    return spell_expression(*place) + "(pc)";
}

std::optional<std::string> window_write_operand(const evaluated_address& address, int byte) {
    const std::optional<std::string> place = program_place(address, byte);
    if (!place) return std::nullopt;
    return spell_expression(*place + "-_comment+$2000") + "(a0)";
}

}  // namespace zedmorph
