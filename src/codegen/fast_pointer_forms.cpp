// The faster forms for pairs used as pointers.
#include <string>

#include "codegen/fast_forms.h"
#include "codegen/frame.h"
#include "codegen/gas_dialect.h"
#include "core/options.h"
#include "core/output.h"

namespace zedmorph {

namespace {

// The instruction right before or after, with nothing but source lines and
// comments between: a label or data in between is a place of its own.
const source_item* adjacent_instruction(const source_item& item, bool forward) {
    for (const source_item* other = forward ? item.next : item.prev; other;
         other = forward ? other->next : other->prev) {
        if (other->kind == ITEM_INSTRUCTION) return other;
        if (other->kind != ITEM_LINE && other->kind != ITEM_COMMENT) return nullptr;
    }
    return nullptr;
}

operand_info operand_of(const std::string& text) { return classify_operand(text); }

// ld r,(rr) or ld (rr),r with BC, DE or HL as the pointer, no displacement,
// and a low byte register or A that is no half of the pair; the pair, or -1.
int byte_load_through_pair(const source_item& item) {
    if (find_mnemonic(item.text) != MNEMONIC_LD || item.operand_patched) return -1;
    const operand_info first = operand_of(item.operand1);
    const operand_info second = operand_of(item.operand2);
    const bool loads = first.kind == OPERAND_REG8 && second.kind == OPERAND_INDIRECT;
    const bool stores = first.kind == OPERAND_INDIRECT && second.kind == OPERAND_REG8;
    if (!loads && !stores) return -1;
    const operand_info& pointer = loads ? second : first;
    const operand_info& byte = loads ? first : second;
    if (pointer.reg < 2 || pointer.reg > 4 || !spell_expression(pointer.text).empty()) return -1;
    if (byte.part != PART_LOW || byte.reg == pointer.reg) return -1;
    return pointer.reg;
}

// inc rr right after a byte load through rr, where the address register
// follows the step: the load steps it with (an)+ instead.
bool step_taken_by_load(const source_item& load, const source_item& step) {
    const int pair = byte_load_through_pair(load);
    if (pair < 0 || find_mnemonic(step.text) != MNEMONIC_INC || step.operand_patched) return false;
    const operand_info stepped = operand_of(step.operand1);
    return stepped.kind == OPERAND_REG16 && stepped.reg == pair &&
           step.pair_address_state[static_cast<std::size_t>(pair)] == PAIR_ADDR_FOLLOW;
}

}  // namespace

// ex de,hl: where pair tracking follows either pair as a pointer, the
// address registers change places with the pairs, so that a use after the
// exchange needs no __ADDR. 6 clock periods more than the exchange alone.
void exchange_pointer_addresses(const source_item& item) {
    if (!options.fast) return;
    if (item.pair_address_state[3] == PAIR_ADDR_UNKNOWN &&
        item.pair_address_state[4] == PAIR_ADDR_UNKNOWN) {
        return;
    }
    emit("        exg     a3,a4\n");
}

// Before a label where pair tracking takes a pair's address as current, and
// the instruction falling into it leaves it unknown: the address is computed
// there, once, instead of at the uses after the label.
void compute_fall_in_addresses(const source_item& label) {
    if (!options.fast) return;
    for (std::size_t reg = 2; reg <= 6; ++reg) {
        if (label.pairs_addressed[reg]) emit("        __ADDR  %zu\n", reg);
    }
}

// ld a,(hl) / inc hl: move.b (a4)+,d7 / addq.w #1,d4, 8 clock periods fewer
// than the load, the step and addq.w #1,a4.
bool translate_fast_pointer_form(mnemonic_id m, const source_item& item, const operand_info& op1,
                                 const operand_info& op2) {
    if (m == MNEMONIC_INC) {
        const source_item* load = adjacent_instruction(item, false);
        if (!load || !step_taken_by_load(*load, item)) return false;
        emit("        addq.w  #1,d%d\n", op1.reg);
        return true;
    }
    if (m != MNEMONIC_LD) return false;
    const source_item* step = adjacent_instruction(item, true);
    if (!step || !step_taken_by_load(item, *step)) return false;
    if (op1.kind == OPERAND_REG8) {
        emit_address_line(item, op2.reg);
        emit("        move.b  (a%d)+,d%d\n", op2.reg, op1.reg);
    } else {
        emit_address_line(item, op1.reg);
        emit("        move.b  d%d,(a%d)+\n", op2.reg, op1.reg);
    }
    return true;
}

}  // namespace zedmorph
