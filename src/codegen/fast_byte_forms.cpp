#include "codegen/fast_byte_forms.h"

#include "codegen/flag_merge.h"
#include "codegen/frame.h"
#include "core/output.h"

namespace zedmorph {

namespace {

// sla and rl of a high half shift the whole word with its low byte cleared
// (kept in d1 meanwhile): the codes of the word are then those of the byte,
// with the carry out of bit 15. rl first puts X into bit 7 of the cleared
// low byte, from where the word rotate carries it into bit 8. The codes are
// saved before the low byte comes back, whose move would change N and Z.
// 16 clock periods for sla, 28 for rl with the carry in X, instead of 36 and 40.
bool fast_high_half_shift(mnemonic_id m, source_item& item, int reg) {
    if (m == MNEMONIC_RL && !item.carry_in_extend) emit_saved_carry_into_extend();
    emit("        move.b  d%d,d1\n", reg);
    emit("        clr.b   d%d\n", reg);
    if (m == MNEMONIC_SLA) {
        emit("        add.w   d%d,d%d\n", reg, reg);
    } else {
        emit("        roxr.b  #1,d%d\n", reg);
        emit("        roxl.w  #1,d%d\n", reg);
    }
    emit_made_flags(item, CCR_CARRY | CCR_EXTEND | CCR_OVERFLOW);
    emit("        move.b  d1,d%d\n", reg);
    return true;
}

}  // namespace

bool translate_fast_byte_form(mnemonic_id m, source_item& item, const operand_info& op1) {
    const bool high_half = op1.kind == OPERAND_REG8 && op1.part == PART_HIGH;
    if (high_half && (m == MNEMONIC_SLA || m == MNEMONIC_RL)) {
        return fast_high_half_shift(m, item, op1.reg);
    }
    return false;
}

}  // namespace zedmorph
