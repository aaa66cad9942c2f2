// Under fast: a read of a byte or word of the program itself (a label plus
// a number) is relative to the program counter, RA_label+k(pc), which the
// 68000 reads in 4 clock periods less than the absolute long address the
// default form writes (12 instead of 16 for a byte or word into a data
// register). Only reads: the 68000 writes no memory relative to the pc.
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

// The program's memory block, $6000 bytes: a label plus at most this many
// bytes stays within a 16-bit displacement of any instruction.
constexpr std::int64_t program_reach = 0x6000;

}  // namespace

std::optional<std::string> pc_relative_operand(const std::string& expression, int byte) {
    // With turbo a label is reached through a0; a shell program's labels
    // hold its own origin's values.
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
    // Beyond the program's memory block the assembler would have no 16-bit
    // displacement; the default form says what is wrong there.
    if (offset < -program_reach || offset > program_reach) return std::nullopt;
    std::string place = "RA_" + std::string(entry->name);
    if (offset != 0) place += (offset < 0 ? "-" : "+") + std::to_string(offset < 0 ? -offset : offset);
    return spell_expression(place) + "(pc)";
}

}  // namespace zedmorph
