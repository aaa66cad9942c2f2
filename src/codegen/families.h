// The instruction families of the translator. Each returns true when it took
// the item (and wrote its lines), false to let the item go on down the chain.
// The chain in translate.cpp has already matched the mnemonic; op1 and op2
// are the classified operand1 and operand2.
#pragma once

#include "codegen/operand.h"
#include "core/item_list.h"

namespace zedmorph {

// Exchanges, halt, nop, block moves, ports and the stack.
bool translate_halt(source_item& item);
bool translate_ex(source_item& item);
bool translate_nop(source_item& item);
bool translate_block_move(source_item& item);  // ldir, lddr
bool translate_in(source_item& item, const operand_info& op1, const operand_info& op2);
bool translate_out(source_item& item, const operand_info& op1, const operand_info& op2);
bool translate_push(source_item& item, const operand_info& op1, const operand_info& op2);
bool translate_pop(source_item& item, const operand_info& op1, const operand_info& op2);

// exx and ex af,af': the shadow registers.
bool translate_exx(source_item& item);
bool translate_ex_af(source_item& item);

// ldi, ldd (increment false), cpi, cpd, and the repeating cpir, cpdr.
bool translate_block_step_load(source_item& item, bool increment);
bool translate_block_step_compare(source_item& item, bool increment);
bool translate_block_compare(source_item& item, bool increment);

// rst: a call of a restart address.
bool translate_rst(source_item& item);

// Loads.
bool translate_ld(source_item& item, const operand_info& op1, const operand_info& op2);

// Arithmetic, logic, rotates and bits.
bool translate_scf(source_item& item);
bool translate_ccf(source_item& item);
bool translate_neg(source_item& item);
bool translate_cpl(source_item& item);
bool translate_add(source_item& item, const operand_info& op1, const operand_info& op2);
bool translate_inc_dec(source_item& item, const operand_info& op1, const operand_info& op2);
bool translate_rotate(source_item& item, const operand_info& op1, const operand_info& op2);
bool translate_logic(source_item& item, const operand_info& op1, const operand_info& op2);
bool translate_bit(source_item& item, const operand_info& op1, const operand_info& op2);

// adc and sbc, of A and of HL: `operation` is "addx" or "subx".
bool translate_carry_arithmetic(source_item& item, const operand_info& op1,
                                const operand_info& op2, const char* operation);

// rld (left) and rrd.
bool translate_digit_rotate(source_item& item, bool left);

// Jumps, calls and returns. A conditional form that cannot be one 68000
// branch skips over an unconditional one to a label "NC__" plus this counter,
// which numbers them across the whole output file.
inline int nc_label_counter = 0;
bool translate_ret(source_item& item);
bool translate_jump(source_item& item, const operand_info& op1, const operand_info& op2);
bool translate_djnz(source_item& item, const operand_info& op1, const operand_info& op2);

}  // namespace zedmorph
