// The 68000 operand for a Z80 address expression.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/item_list.h"
#include "expr/linear_expr.h"

namespace zedmorph {

// The shape of a 68000 memory operand around the Z80 address.
enum memory_form {
    MEMORY_IN_PROGRAM,  // _comment-$9000+address: an address into the program
    MEMORY_WINDOW,      // ((address-$7000)&$7FFF)(a0)
    MEMORY_TURBO,       // address-$10000(a0)
    MEMORY_SHELL_LABEL, // __z80base+address: a label of a shell program (gas)
    MEMORY_ROM_SINK,    // bytes that read 0, for an address in the ROM (gas)
};

struct memory_operand {
    std::string address;  // the expression without blanks, with "+k" for an address
    memory_form form = MEMORY_WINDOW;
};

// The 68000 operand for `expression`. An expression that cannot be
// evaluated gets the "Confusing expression" warning and the non-address
// form. An address gets "+k", k the `patch_offset` onto a patched operand
// byte (the operand's patched offset under smc1, and for ld rr,label+1
// under smc2; else 0).
memory_operand memory_operand_of(std::string expression, int patch_offset);

// An address expression evaluated once, for the forms that ask several
// things of it (is it a label of the program, at what offset, and the
// operand itself).
struct evaluated_address {
    std::string text;  // the expression without blanks
    std::optional<linear_expr> expr;
};

// `source` is the operand text of the program the expression comes from,
// whose name the reading may have found already.
evaluated_address evaluate_address(std::string expression, item_text source = item_text());

// memory_operand_of for an address already evaluated.
memory_operand memory_operand_of(const evaluated_address& address, int patch_offset);

// The operand's text as the converter writes it, after `prefix` ("1+"
// reaches the byte after the address).
std::string written_memory_operand(std::string_view prefix, const memory_operand& operand);

// The whole 68000 operand for `expression`, written without its blanks;
// `patched_operands` applies smc_offset as the list stands now.
std::string format_memory_operand(std::string expression, bool patched_operands);

// 2 when the expression is exactly a label plus one and that label heads an
// instruction (self-modifying code patching an operand byte), or a label
// plus two heading a patched pair load (the immediate's high byte); else 0.
int smc_offset(const std::optional<linear_expr>& expr);

// The same for byte 1 or 2 of `instruction` (label+1, label+2), as the
// patched-operands pass settles it once for each operand.
int offset_onto_patched_byte(const source_item* instruction, std::int32_t byte);

// ld bc,nn, ld de,nn or ld hl,nn: a 16-bit immediate right after a one-byte
// opcode, as label+1 and label+2.
bool loads_pair_immediate(const source_item& item);

// The instruction that the label of an expression `label+n` stands in
// front of (data between them, or any other shape of expression: none).
source_item* instruction_at_label_plus(const std::optional<linear_expr>& expr);

// Forgets which instruction each item of the list stands in front of: the
// run reset.
void forget_instruction_headings();

}  // namespace zedmorph
