// The faster forms written under `fast`: the same registers, flag word,
// include-file macros and library entries as the default forms, in fewer
// clock periods. An instruction whose operand self-modifying code patches
// keeps its default form, which the patch expects.
#pragma once

#include <optional>
#include <string>

#include "core/item_list.h"
#include "expr/memory_operand.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {

// Writes the fast form of the instruction and returns true, or writes
// nothing and returns false when the default form is to be written.
bool translate_fast_form(mnemonic_id m, source_item& item, const operand_info& op1,
                         const operand_info& op2);

// The return right after a call written as a jump, which nothing else
// reaches: true, and nothing is written for it.
bool writes_no_return_after_tail_call(const source_item& ret);

// ld rr,(nn) and ld (nn),rr at an even 68000 address known now: word moves
// with the bytes turned round. `address` is the memory operand's.
bool translate_fast_word_form(const source_item& item, const operand_info& op1,
                              const operand_info& op2, const evaluated_address& address);

// ld l,a and ld h,0 (or ld h,0 and ld l,a), adjacent, for any pair and a
// low byte: the first writes one form for both, the second nothing.
bool translate_fast_pair_halves(const source_item& item);

// Byte `byte` (0, or 1 for a word's high byte) at `address` as an operand
// relative to the pc, for a read, where the address is a label of the
// program plus a number; none otherwise.
std::optional<std::string> pc_relative_operand(const evaluated_address& address, int byte);

// The same place relative to a0, for a write.
std::optional<std::string> window_write_operand(const evaluated_address& address, int byte);

// Under fast: no later instruction reads the codes the item makes, from the
// flag word or (a conditional jump, call or return right after it) from the
// ccr; then the setup of Z before addx and subx may go.
bool codes_unread(const source_item& item);

// A byte load through BC, DE or HL right before the step of the pair, and
// that step: the load steps the address register.
bool translate_fast_pointer_form(mnemonic_id m, const source_item& item, const operand_info& op1,
                                 const operand_info& op2);

// Under fast, after the exchange of DE and HL: the address registers
// follow the pairs where pair tracking carries either of them.
void exchange_pointer_addresses(const source_item& item);

// Under fast, before a label: the addresses that pair tracking takes as
// computed on the way in by falling into it.
void compute_fall_in_addresses(const source_item& label);

}  // namespace zedmorph
