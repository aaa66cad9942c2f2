// Carry set and complement, negate and complement of A, addition, increment
// and decrement. A sits in the low byte of d7, the pairs in d2..d6 with their
// first register in bits 8-15; the flag word at (a0) is the status register
// as last saved.
#include <string>

#include "codegen/families.h"
#include "codegen/fast_forms.h"
#include "codegen/flag_merge.h"
#include "codegen/frame.h"
#include "codegen/gas_dialect.h"
#include "core/options.h"
#include "core/output.h"

namespace zedmorph {

// Bit 0 of the flag word is the carry of the saved condition codes; these
// change it in place, so there is nothing to save afterwards.
bool translate_scf(source_item&) {
    emit("        or.w    #1,(a0)\n");
    return true;
}

bool translate_ccf(source_item&) {
    emit("        eor.w   #1,(a0)\n");
    return true;
}

bool translate_neg(source_item& item) {
    emit("        neg.b   d7\n");
    emit_flag_save(item);
    return true;
}

// The Z80 cpl keeps sign, zero and carry, while not.b would set N and Z from
// the result: the flag word must not see them.
bool translate_cpl(source_item&) {
    emit("        not.b   d7\n");
    return true;
}

namespace {

// add hl,rr changes only the carry on the Z80. The 68000 add.w sets every
// code, so only X and C (mask $11) are carried into the flag word; the other
// flags there stay as the last flag writer left them.
void emit_pair_add(const source_item& item, int src, int dst) {
    emit("        add.w   d%d,d%d\n", src, dst);
    if (item.save_flags) emit_flag_merge(CCR_EXTEND | CCR_CARRY);
    // Under fast with turbo a later pointer use may count on the address
    // register moving with the pair.
    if (item.pair_address_state[dst] == PAIR_ADDR_FOLLOW) emit("        adda.w  d%d,a%d\n", src, dst);
}

}  // namespace

// The byte forms add into d7 whatever byte register op1 names: in Z80 source
// it is always a.
bool translate_add(source_item& item, const operand_info& op1, const operand_info& op2) {
    if (op1.kind == OPERAND_REG16 && op2.kind == OPERAND_REG16) {
        emit_pair_add(item, op2.reg, op1.reg);
        return true;
    }
    if (op1.kind != OPERAND_REG8) return false;
    switch (op2.kind) {
    case OPERAND_REG8: {
        const std::string source = byte_source_text(op2.reg, op2.part);
        emit("        add.b   %s,d7\n", source.c_str());
        break;
    }
    // The assembler makes addq of add.b #1..8, which has no operand byte
    // where self-modifying code patches one; addi it leaves alone.
    case OPERAND_VALUE:
        if (item.operand_patched) {
            emit("        addi.b  #%s,d7\n", spell_immediate(op2.text, 'b').c_str());
        } else {
            emit("        add.b   #%s,d7\n", spell_immediate(op2.text, 'b').c_str());
        }
        break;
    case OPERAND_INDIRECT:
        emit_address_line(item, op2.reg);
        emit("        add.b   %s(a%d),d7\n", spell_expression(op2.text).c_str(), op2.reg);
        break;
    default:
        return false;
    }
    emit_flag_save(item);
    return true;
}

// The Z80 inc and dec keep the carry: the step makes N, Z and V.
constexpr int step_flags = CCR_NEGATIVE | CCR_ZERO | CCR_OVERFLOW;

bool translate_inc_dec(mnemonic_id m, source_item& item, const operand_info& op1) {
    const bool is_inc = m == MNEMONIC_INC;
    const char* op = is_inc ? "add" : "sub";
    const int d = op1.reg;
    switch (op1.kind) {
    case OPERAND_REG8:
        if (op1.part == PART_HIGH) {
            emit("        %s.w   #$100,d%d\n", op, d);
            // The step leaves the codes of the whole word; the and.w makes
            // them those of bits 8-15 alone before they are saved, or read
            // by a jump right after (under fast).
            if (item.save_flags || item.keep_flags || (options.fast && !codes_unread(item))) {
                emit("        move.w  d%d,d1\n", d);
                emit("        and.w   #$ff00,d1\n");
                emit_made_flags(item, step_flags);
            }
            return true;
        }
        emit("        %sq.b  #1,d%d\n", op, d);
        emit_made_flags(item, step_flags);
        return true;
    case OPERAND_REG16:
        // Under fast a value that no path reads is stepped in the address register alone.
        if (!item.pair_value_dead) emit("        %sq.w  #1,d%d\n", op, d);
        // A later pointer use counts on the address register keeping pace.
        if (item.pair_address_state[d] == PAIR_ADDR_FOLLOW) {
            emit("        %sq.w  #1,a%d\n", op, d);
        }
        return true;
    case OPERAND_INDIRECT:
        emit_address_line(item, d);
        emit("        %sq.b  #1,%s(a%d)\n", op, spell_expression(op1.text).c_str(), d);
        emit_made_flags(item, step_flags);
        return true;
    case OPERAND_SP:
        emit(is_inc ? "        __INCSTACK\n" : "        __DECSTACK\n");
        return true;
    default:
        return false;
    }
}

}  // namespace zedmorph
