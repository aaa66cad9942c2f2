// Rotates and shifts of a byte register; and, or, xor, sub and cp into A;
// bit test, set and reset.
#include <string>

#include "codegen/families.h"
#include "codegen/flag_merge.h"
#include "codegen/frame.h"
#include "codegen/gas_dialect.h"
#include "core/output.h"

namespace zedmorph {

namespace {

// The line of the rotate or shift itself, on d`r`. The chain sends only rr,
// rl, rrc, rlc, sra, sla and srl here.
void emit_rotate_line(mnemonic_id m, const source_item& item, int r) {
    if (m == MNEMONIC_RR || m == MNEMONIC_RL) {
        // rl and rr rotate through X. The instructions before them may have
        // left X stale, so both X and C are loaded from the saved carry, bit 0
        // of the flag word, unless X is known to hold it still.
        if (!item.carry_in_extend) emit_saved_carry_into_extend();
        if (m == MNEMONIC_RR) {
            emit("        roxr.b  #1,d%d\n", r);
        } else {
            emit("        roxl.b  #1,d%d\n", r);
        }
    } else if (m == MNEMONIC_RRC) {
        emit("        ror.b   #1,d%d\n", r);
    } else if (m == MNEMONIC_RLC) {
        emit("        rol.b   #1,d%d\n", r);
    } else if (m == MNEMONIC_SRA) {
        emit("        asr.b   #1,d%d\n", r);
    } else if (m == MNEMONIC_SLA) {
        emit("        add.b   d%d,d%d\n", r, r);
    } else {
        emit("        lsr.b   #1,d%d\n", r);  // srl
    }
}

// The 68000 operation of a logic-group mnemonic: the mnemonic as written,
// except that cp is cmp and xor is eor.
std::string logic_operation(mnemonic_id m, std::string_view written) {
    if (m == MNEMONIC_CP) return "cmp";
    if (m == MNEMONIC_XOR) return "eor";
    return std::string(written);
}

// A byte in memory is worked on in d1: the 68000 shifts memory by words
// only. The codes are saved before the write-back, which would change them.
bool translate_memory_rotate(mnemonic_id m, source_item& item, const operand_info& op1) {
    const int d = op1.reg;
    emit_address_line(item, d);
    emit("        move.b  %s(a%d),d1\n", spell_expression(op1.text).c_str(), d);
    emit_rotate_line(m, item, 1);
    emit_flag_save(item);
    emit("        move.b  d1,%s(a%d)\n", spell_expression(op1.text).c_str(), d);
    return true;
}

}  // namespace

// A byte register or a byte through a pointer; a high half is worked on in
// d1 by way of the scratch cell (a1).
bool translate_rotate(mnemonic_id m, source_item& item, const operand_info& op1) {
    if (op1.kind == OPERAND_INDIRECT) return translate_memory_rotate(m, item, op1);
    if (op1.kind != OPERAND_REG8) return false;
    const bool high = op1.part == PART_HIGH;
    const int r = high ? 1 : op1.reg;
    if (high) emit("        move.b  %s,d1\n", byte_source_text(op1.reg, op1.part).c_str());
    emit_rotate_line(m, item, r);
    // Before the write-back, whose moves would change the codes. rlca,
    // rrca, rla and rra keep S and Z where they may be read later.
    emit_made_flags(item, CCR_CARRY | CCR_EXTEND | CCR_OVERFLOW);
    if (high) {
        emit("        move.b  d1,(a1)\n");
        emit("        move.w  (a1),d%d\n", op1.reg);
    }
    return true;
}

bool translate_logic(mnemonic_id m, source_item& item, const operand_info& op1,
                     const operand_info& op2) {
    const operand_info& src = accumulator_source(op1, op2);
    const std::string op = logic_operation(m, item.text);
    // The 68000 eor takes only a data register as its source: a byte in
    // memory goes through d1 first.
    const bool is_xor = m == MNEMONIC_XOR;
    switch (src.kind) {
    case OPERAND_REG8: {
        const std::string source = byte_source_text(src.reg, src.part);
        if (is_xor && source.front() == '(') {
            emit("        move.b  %s,d1\n", source.c_str());
            emit("        eor.b   d1,d7\n");
        } else {
            emit("        %s.b   %s,d7\n", op.c_str(), source.c_str());
        }
        break;
    }
    // sub.b #1..8 would be assembled as subq, with no operand byte where
    // self-modifying code patches one.
    case OPERAND_VALUE:
        if (item.operand_patched && m == MNEMONIC_SUB) {
            emit("        subi.b  #%s,d7\n", spell_immediate(src.text, 'b').c_str());
        } else {
            emit("        %s.b   #%s,d7\n", op.c_str(), spell_immediate(src.text, 'b').c_str());
        }
        break;
    case OPERAND_INDIRECT:
        emit_address_line(item, src.reg);
        if (is_xor) {
            emit("        move.b  %s(a%d),d1\n", spell_expression(src.text).c_str(), src.reg);
            emit("        eor.b   d1,d7\n");
        } else {
            emit("        %s.b   %s(a%d),d7\n", op.c_str(), spell_expression(src.text).c_str(),
                 src.reg);
        }
        break;
    default:
        return false;
    }
    emit_flag_save(item);
    return true;
}

// operand1 is the bit number as written; a bit of a high half is bit 8 plus
// that number of the data register.
bool translate_bit(mnemonic_id m, source_item& item, const operand_info& op2) {
    const char* op = m == MNEMONIC_BIT ? "btst" : m == MNEMONIC_SET ? "bset" : "bclr";
    const std::string bit = spell_expression(item.operand1);
    switch (op2.kind) {
    case OPERAND_REG8:
        if (op2.part == PART_HIGH) {
            emit("        %s    #8+%s,d%d\n", op, bit.c_str(), op2.reg);
        } else {
            emit("        %s    #%s,d%d\n", op, bit.c_str(), op2.reg);
        }
        break;
    case OPERAND_INDIRECT:
        emit_address_line(item, op2.reg);
        emit("        %s    #%s,%s(a%d)\n", op, bit.c_str(), spell_expression(op2.text).c_str(),
             op2.reg);
        break;
    default:
        return false;
    }
    // set and res leave the flags alone. btst makes Z alone; where the
    // carry the Z80 keeps may be read later, only Z goes into the flag word.
    if (m == MNEMONIC_BIT) emit_made_flags(item, CCR_ZERO);
    return true;
}

}  // namespace zedmorph
