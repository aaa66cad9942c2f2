// The instruction families of the translator. Each returns true when it took
// the item (and wrote its lines), false to let the item go on down the chain.
// The chain in translate.cpp has already matched the mnemonic and passes it to
// the families that take several; op1 and op2 are the classified operand1 and
// operand2. No family changes the item's texts.
#pragma once

#include "core/item_list.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {

// Exchanges, halt, nop, block moves, ports and the stack.
bool translate_halt(source_item& item);
bool translate_ex(source_item& item);
bool translate_nop(source_item& item);
bool translate_block_move(mnemonic_id m);  // ldir, lddr
bool translate_in(source_item& item, const operand_info& op1, const operand_info& op2);
bool translate_out(source_item& item, const operand_info& op1, const operand_info& op2);
bool translate_push(source_item& item, const operand_info& op1, const operand_info& op2);
bool translate_pop(source_item& item, const operand_info& op1, const operand_info& op2);

// exx and ex af,af': the shadow registers.
bool translate_exx(source_item& item);
bool translate_ex_af(source_item& item);

// ldi and ldd; cpi and cpd; the repeating cpir and cpdr.
bool translate_block_step_load(mnemonic_id m, source_item& item);
bool translate_block_step_compare(mnemonic_id m, source_item& item);
bool translate_block_compare(mnemonic_id m, source_item& item);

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
bool translate_inc_dec(mnemonic_id m, source_item& item, const operand_info& op1);
bool translate_rotate(mnemonic_id m, source_item& item, const operand_info& op1);
bool translate_logic(mnemonic_id m, source_item& item, const operand_info& op1,
                     const operand_info& op2);
bool translate_bit(mnemonic_id m, source_item& item, const operand_info& op2);

// adc and sbc, of A and of HL.
bool translate_carry_arithmetic(mnemonic_id m, source_item& item, const operand_info& op1,
                                const operand_info& op2);

// rld and rrd.
bool translate_digit_rotate(mnemonic_id m, source_item& item);

// Jumps, calls and returns. A conditional form that cannot be one 68000
// branch skips over an unconditional one to a label "NC__" plus this counter,
// which numbers them across the whole output file.
inline int nc_label_counter = 0;
bool translate_ret(source_item& item);
bool translate_jump(mnemonic_id m, source_item& item, const operand_info& op1,
                    const operand_info& op2);
bool translate_djnz(source_item& item, const operand_info& op1, const operand_info& op2);

}  // namespace zedmorph
