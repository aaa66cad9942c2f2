/*
 * Translates one parsed Z80 item into 68000 lines. translate_instruction first sets the current
 * origin so that warnings name the item's source line, then warns about a taken return address,
 * then runs the chain. The chain turns the A rotates into their general forms and sends
 * operand-free families out by mnemonic alone. The rest have their operands classified, malformed
 * ones rejected, fast forms tried under fast, and then go to one family per mnemonic.
 */
#include "codegen/translate.h"

#include <string>

#include "analysis/return_addresses.h"
#include "codegen/families.h"
#include "codegen/fast_forms.h"
#include "core/options.h"
#include "core/output.h"
#include "core/source_origin.h"
#include "z80/mnemonic.h"

namespace zedmorph {

namespace {

// rlca, rrca, rla and rra are the rotates of A, whatever operands they were
// written with: the rotate family translates them as rlc a, rrc a, rl a and
// rr a.
mnemonic_id rotate_of_accumulator(mnemonic_id m) {
    // For example, rla becomes rl with operand a, so it takes the same path through X as rl a;
    // every other mnemonic gives MNEMONIC_OTHER and goes on down the chain.
    switch (m) {
    case MNEMONIC_RLCA: return MNEMONIC_RLC;
    case MNEMONIC_RRCA: return MNEMONIC_RRC;
    case MNEMONIC_RLA: return MNEMONIC_RL;
    case MNEMONIC_RRA: return MNEMONIC_RR;
    default: return MNEMONIC_OTHER;
    }
}

// The fixed chain; its order decides which family sees an item first.
bool translate_chain(source_item& item) {
    const mnemonic_id m = item.mnemonic;
    // The operand is classified from the fixed text "a", not from item.operand1, so any operands
    // written on rlca and the others are ignored.
    if (const mnemonic_id rotate = rotate_of_accumulator(m); rotate != MNEMONIC_OTHER) {
        return translate_rotate(rotate, item, classify_operand("a"));
    }

    // Interrupts are not simulated.
    if (m == MNEMONIC_EI || m == MNEMONIC_DI || m == MNEMONIC_IM) return true;
    if (m == MNEMONIC_HALT) return translate_halt(item);
    if (m == MNEMONIC_SCF) return translate_scf(item);
    if (m == MNEMONIC_CCF) return translate_ccf(item);
    // If neither ex de,hl nor ex af,af' matches, the item falls through to operand classification
    // and the switch, whose default returns false, failing the item.
    if (m == MNEMONIC_EX && (translate_ex(item) || translate_ex_af(item))) return true;
    if (m == MNEMONIC_EXX) return translate_exx(item);
    // reti returns as ret does; it has no condition.
    if (m == MNEMONIC_RET || m == MNEMONIC_RETI) return translate_ret(item);
    if (m == MNEMONIC_NOP) return translate_nop(item);
    if (m == MNEMONIC_NEG) return translate_neg(item);
    if (m == MNEMONIC_CPL) return translate_cpl(item);
    if (m == MNEMONIC_LDDR || m == MNEMONIC_LDIR) return translate_block_move(m);
    if (m == MNEMONIC_LDI || m == MNEMONIC_LDD) return translate_block_step_load(m, item);
    if (m == MNEMONIC_CPI || m == MNEMONIC_CPD) return translate_block_step_compare(m, item);
    if (m == MNEMONIC_CPIR || m == MNEMONIC_CPDR) return translate_block_compare(m, item);
    if (m == MNEMONIC_RLD || m == MNEMONIC_RRD) return translate_digit_rotate(m, item);
    if (m == MNEMONIC_RST) return translate_rst(item);

    const operand_info op1 = operand_of(item.shape1, item.operand1);
    const operand_info op2 = operand_of(item.shape2, item.operand2);
    // A malformed operand fails the item before any fast form or family sees it.
    if (op1.malformed || op2.malformed) return false;
    // A fast form, when it applies, replaces the general family; when it declines, the switch
    // below translates as usual.
    if (options.fast && translate_fast_form(m, item, op1, op2)) return true;

    switch (m) {
    case MNEMONIC_IN: return translate_in(item, op1, op2);
    case MNEMONIC_OUT: return translate_out(item, op1, op2);
    case MNEMONIC_PUSH: return translate_push(item, op1, op2);
    case MNEMONIC_POP: return translate_pop(item, op1, op2);
    case MNEMONIC_ADD: return translate_add(item, op1, op2);
    case MNEMONIC_ADC: case MNEMONIC_SBC: return translate_carry_arithmetic(m, item, op1, op2);
    case MNEMONIC_LD: return translate_ld(item, op1, op2);
    case MNEMONIC_INC: case MNEMONIC_DEC: return translate_inc_dec(m, item, op1);
    case MNEMONIC_RR: case MNEMONIC_RL: case MNEMONIC_RRC: case MNEMONIC_RLC:
    case MNEMONIC_SRL: case MNEMONIC_SLA: case MNEMONIC_SRA:
        return translate_rotate(m, item, op1);
    case MNEMONIC_AND: case MNEMONIC_OR: case MNEMONIC_XOR: case MNEMONIC_SUB: case MNEMONIC_CP:
        return translate_logic(m, item, op1, op2);
    case MNEMONIC_BIT: case MNEMONIC_SET: case MNEMONIC_RES: return translate_bit(m, item, op2);
    case MNEMONIC_JP: case MNEMONIC_JR: case MNEMONIC_CALL:
        return translate_jump(m, item, op1, op2);
    case MNEMONIC_DJNZ: return translate_djnz(item, op1, op2);
    default: return false;
    }
}

}  // namespace

// Warnings raised on the way name the item's source line.
int translate_instruction(source_item& item) {
    // Must precede the warning below and every family, since warn names the line through this
    // origin.
    current_origin = item.origin;
    // Any state other than RETURN_ADDRESS_KEPT warns, yet translation still goes on; under exs no
    // warning is given.
    if (item.takes_return_address != RETURN_ADDRESS_KEPT && !options.exs) {
        std::string written = item.text + " " + item.operand1;
        if (!item.operand2.empty()) written += "," + item.operand2;
        warn("******** WARNING: Return address taken at %s: a 68000 call pushes four bytes, "
             "not two; convert with exs\n",
             written.c_str());
    }
    // 0 when a family translated the item, 1 when none did.
    return translate_chain(item) ? 0 : 1;
}

}  // namespace zedmorph
