#include "analysis/extend_carry.h"

#include "core/item_list.h"
#include "core/nocase.h"
#include "z80/conditions.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

// What a translation does to X last.
enum extend_effect {
    EXTEND_MADE_CARRY,  // an add, sub, addx, subx, neg, roxl, roxr or shift made it the carry
    EXTEND_KEPT,        // nothing in the translation touches X, and the Z80 keeps its carry
    EXTEND_LOST,        // anything else: X may not be the Z80 carry afterwards
};

// The byte that adc, sbc and sub take: the second operand after a, or the
// only one.
operand_shape accumulator_operand(const source_item& item) {
    const operand_shape& first = item.shape1;
    const operand_shape& second = item.shape2;
    return first.kind == OPERAND_REG8 && first.reg == 7 && second.kind != OPERAND_NONE ? second
                                                                                      : first;
}

// The sources the byte arithmetic translates; any other leaves the item
// untranslated.
bool is_byte_source(const operand_shape& operand) {
    return operand.kind == OPERAND_REG8 || operand.kind == OPERAND_VALUE ||
           operand.kind == OPERAND_INDIRECT;
}

// Only forms known to be moves are taken as keeping X: loads from memory,
// pointer uses (whose address line computes) and patched operands may do
// arithmetic on the way.
extend_effect load_effect(const source_item& item) {
    // ld a,r makes a random byte in the include file.
    if (item.operand_patched || equals_nocase(item.operand2, "r") ||
        equals_nocase(item.operand2, "i")) {
        return EXTEND_LOST;
    }
    const operand_shape to = item.shape1;
    const operand_shape from = item.shape2;
    if (to.kind == OPERAND_REG8 && (from.kind == OPERAND_REG8 || from.kind == OPERAND_VALUE)) {
        return EXTEND_KEPT;
    }
    if (to.kind == OPERAND_REG16 && from.kind == OPERAND_VALUE) return EXTEND_KEPT;
    return EXTEND_LOST;
}

// cp, and, or and xor leave X alone but set the carry; rlc and rrc rotate
// without X; inc and dec keep the carry but step with addq and subq, which
// set X.
extend_effect extend_effect_of(const source_item& item) {
    switch (item.mnemonic) {
    case MNEMONIC_ADD: {
        const operand_shape first = item.shape1;
        const operand_shape second = item.shape2;
        if (first.kind == OPERAND_REG16) {
            return second.kind == OPERAND_REG16 ? EXTEND_MADE_CARRY : EXTEND_LOST;
        }
        return first.kind == OPERAND_REG8 && is_byte_source(second) ? EXTEND_MADE_CARRY
                                                                     : EXTEND_LOST;
    }
    case MNEMONIC_ADC: case MNEMONIC_SBC: {
        const operand_shape first = item.shape1;
        if (first.kind == OPERAND_REG16) {
            return item.shape2.kind == OPERAND_REG16 ? EXTEND_MADE_CARRY : EXTEND_LOST;
        }
        return is_byte_source(accumulator_operand(item)) ? EXTEND_MADE_CARRY : EXTEND_LOST;
    }
    case MNEMONIC_SUB:
        return is_byte_source(accumulator_operand(item)) ? EXTEND_MADE_CARRY : EXTEND_LOST;
    case MNEMONIC_RL: case MNEMONIC_RR: case MNEMONIC_SLA: case MNEMONIC_SRA: case MNEMONIC_SRL: {
        const operand_kind kind = item.shape1.kind;
        return kind == OPERAND_REG8 || kind == OPERAND_INDIRECT ? EXTEND_MADE_CARRY : EXTEND_LOST;
    }
    case MNEMONIC_NEG: case MNEMONIC_RLA: case MNEMONIC_RRA:
        return EXTEND_MADE_CARRY;
    case MNEMONIC_LD: return load_effect(item);
    case MNEMONIC_CPL: case MNEMONIC_NOP: return EXTEND_KEPT;
    case MNEMONIC_BIT: case MNEMONIC_SET: case MNEMONIC_RES:
        return item.shape2.kind == OPERAND_REG8 ? EXTEND_KEPT : EXTEND_LOST;
    // A branch on codes still in the ccr falls through with X as it was; a
    // restore of the codes from the flag word loads a saved X.
    case MNEMONIC_JP: case MNEMONIC_JR:
        return item.ccr_valid_on_entry && has_branch(item.condition)
                   ? EXTEND_KEPT
                   : EXTEND_LOST;
    default: return EXTEND_LOST;
    }
}

// The reader's own lines before the use of X must be moves: a pointer
// operand's address line may compute, and a rotate keeping sign and zero
// reads the flag word anyway.
bool reads_carry_through_extend(const source_item& item) {
    if (item.operand_patched || item.keep_flags) return false;
    switch (item.mnemonic) {
    case MNEMONIC_RLA: case MNEMONIC_RRA: return true;
    case MNEMONIC_RL: case MNEMONIC_RR: return item.shape1.kind == OPERAND_REG8;
    case MNEMONIC_ADC: case MNEMONIC_SBC: {
        const operand_shape first = item.shape1;
        if (first.kind == OPERAND_REG16) return item.shape2.kind == OPERAND_REG16;
        const operand_shape source = accumulator_operand(item);
        return source.kind == OPERAND_REG8 || source.kind == OPERAND_VALUE;
    }
    default: return false;
    }
}

}  // namespace

void find_carry_in_extend() {
    bool carry_in_extend = false;
    for (source_item* item = item_list.head; item; item = item->next) {
        item->carry_in_extend = 0;
        if (item->kind == ITEM_COMMENT || item->kind == ITEM_EQUATE) {
            continue;
        }
        if (item->kind != ITEM_INSTRUCTION) {
            carry_in_extend = false;
            continue;
        }
        if (carry_in_extend && reads_carry_through_extend(*item)) item->carry_in_extend = 1;
        const extend_effect effect = extend_effect_of(*item);
        if (effect != EXTEND_KEPT) carry_in_extend = effect == EXTEND_MADE_CARRY;
    }
}

}  // namespace zedmorph
