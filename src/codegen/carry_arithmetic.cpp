// adc and sbc: addition and subtraction with the Z80 carry, of A and of HL.
// The 68000 addx and subx add the extend bit, and clear Z on a nonzero
// result but never set it, which makes Z cover the whole result (16 bits for
// hl) when it is set beforehand.
#include <string>

#include "codegen/families.h"
#include "codegen/fast_forms.h"
#include "codegen/frame.h"
#include "codegen/gas_dialect.h"
#include "core/output.h"

namespace zedmorph {

namespace {

// The saved carry in X and C (unless X holds it still, under fast), and Z
// set for addx and subx to clear, unless nothing reads it (under fast).
void emit_carry_into_extend(const source_item& item) {
    if (!item.carry_in_extend) emit_saved_carry_into_extend();
    if (!codes_unread(item)) emit("        ori.b   #4,ccr\n");
}

// addx and subx take a data register: the source byte is put in one, d1
// unless it already is the low byte of one. A first line `move.b #n,d1`
// keeps an immediate operand where self-modifying code patches it.
bool source_byte_register(const source_item& item, const operand_info& src, int& reg) {
    switch (src.kind) {
    case OPERAND_REG8:
        if (src.part != PART_HIGH) {
            reg = src.reg;
            return true;
        }
        emit("        move.b  %s,d1\n", byte_source_text(src.reg, src.part).c_str());
        break;
    case OPERAND_VALUE:
        emit("        move.b  #%s,d1\n", spell_immediate(src.text, 'b').c_str());
        break;
    case OPERAND_INDIRECT:
        emit_address_line(item, src.reg);
        emit("        move.b  %s(a%d),d1\n", spell_expression(src.text).c_str(), src.reg);
        break;
    default:
        return false;
    }
    reg = 1;
    return true;
}

}  // namespace

bool translate_carry_arithmetic(mnemonic_id m, source_item& item, const operand_info& op1,
                                const operand_info& op2) {
    const char* operation = m == MNEMONIC_ADC ? "addx" : "subx";
    if (op1.kind == OPERAND_REG16) {
        if (op1.reg != 4 || op2.kind != OPERAND_REG16) return false;  // hl,rr only
        emit_carry_into_extend(item);
        emit("        %s.w  d%d,d4\n", operation, op2.reg);
        emit_flag_save(item);
        return true;
    }
    int reg = 0;
    if (!source_byte_register(item, accumulator_source(op1, op2), reg)) return false;
    emit_carry_into_extend(item);
    emit("        %s.b  d%d,d7\n", operation, reg);
    emit_flag_save(item);
    return true;
}

}  // namespace zedmorph
