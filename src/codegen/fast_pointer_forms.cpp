// The faster forms for pairs used as pointers.
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/constant_pair_adds.h"
#include "codegen/fast_forms.h"
#include "codegen/flag_merge.h"
#include "codegen/frame.h"
#include "codegen/gas_dialect.h"
#include "core/options.h"
#include "core/output.h"
#include "expr/linear_expr.h"
#include "z80/effects.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

// The instruction right before or after, with nothing but comments between
// (source lines are no items): a label or data in between is a place of its
// own.
const source_item* adjacent_instruction(const source_item& item, bool forward) {
    for (const source_item* other = forward ? item.next : item.prev; other;
         other = forward ? other->next : other->prev) {
        if (other->kind == ITEM_INSTRUCTION) return other;
        if (other->kind != ITEM_COMMENT) return nullptr;
    }
    return nullptr;
}

// The pointer of a use through BC, DE or HL without displacement, or none.
const operand_info* plain_pointer(const operand_info& operand) {
    if (operand.kind != OPERAND_INDIRECT || operand.reg < 2 || operand.reg > 4) return nullptr;
    return spell_expression(operand.text).empty() ? &operand : nullptr;
}

// ld r,(rr) or ld (rr),r with a byte register or A that is no half of the
// pair; the pair, or -1.
int byte_load_through_pair(const operand_info& first, const operand_info& second) {
    const bool loads = first.kind == OPERAND_REG8 && plain_pointer(second);
    const bool stores = second.kind == OPERAND_REG8 && plain_pointer(first);
    if (!loads && !stores) return -1;
    const operand_info& pointer = loads ? second : first;
    const operand_info& byte = loads ? first : second;
    if ((byte.part != PART_LOW && byte.part != PART_HIGH) || byte.reg == pointer.reg) return -1;
    return pointer.reg;
}

// add a,(hl), sub (hl), and, or, xor, cp: the byte through the pointer
// taken into A. The source operand, or none.
const operand_info* accumulator_source_through_pair(mnemonic_id m, const operand_info& first,
                                                     const operand_info& second) {
    switch (m) {
    case MNEMONIC_ADD:
        return first.kind == OPERAND_REG8 && first.reg == 7 ? plain_pointer(second) : nullptr;
    case MNEMONIC_SUB: case MNEMONIC_AND: case MNEMONIC_OR: case MNEMONIC_XOR: case MNEMONIC_CP:
        if (second.kind == OPERAND_NONE) return plain_pointer(first);
        return first.kind == OPERAND_REG8 && first.reg == 7 ? plain_pointer(second) : nullptr;
    default:
        return nullptr;
    }
}

// A byte use through BC, DE or HL whose fast form may step the pointer; the
// pair, or -1.
int byte_use_through_pair(const source_item& item) {
    if (item.operand_patched) return -1;
    const mnemonic_id m = item.mnemonic;
    const operand_info first = operand_of(item.shape1, item.operand1);
    const operand_info second = operand_of(item.shape2, item.operand2);
    if (m == MNEMONIC_LD) return byte_load_through_pair(first, second);
    const operand_info* source = accumulator_source_through_pair(m, first, second);
    return source ? source->reg : -1;
}

// Whether the instruction leaves pair `reg`, its halves and its address
// register alone, and control goes on to the next instruction: a step of
// the pair may then move to a use of it before this instruction.
bool leaves_pair_alone(const source_item& item, int reg) {
    if (item.operand_patched || effect_of(item).pointers != IMPLIES_NONE) return false;
    switch (item.mnemonic) {
    case MNEMONIC_LD: case MNEMONIC_ADD: case MNEMONIC_ADC: case MNEMONIC_SUB: case MNEMONIC_SBC:
    case MNEMONIC_AND: case MNEMONIC_OR: case MNEMONIC_XOR: case MNEMONIC_CP: case MNEMONIC_INC:
    case MNEMONIC_DEC: case MNEMONIC_BIT: case MNEMONIC_SET: case MNEMONIC_RES: case MNEMONIC_RL:
    case MNEMONIC_RLC: case MNEMONIC_RR: case MNEMONIC_RRC: case MNEMONIC_SLA: case MNEMONIC_SRA:
    case MNEMONIC_SRL: case MNEMONIC_RLA: case MNEMONIC_RLCA: case MNEMONIC_RRA: case MNEMONIC_RRCA:
    case MNEMONIC_CPL: case MNEMONIC_NEG: case MNEMONIC_CCF: case MNEMONIC_SCF: case MNEMONIC_NOP:
        break;
    default:
        return false;
    }
    for (const operand_shape& shape : {item.shape1, item.shape2}) {
        const bool names_register = shape.kind == OPERAND_REG8 || shape.kind == OPERAND_REG16 ||
                                    shape.kind == OPERAND_INDIRECT;
        if (shape.malformed || (names_register && shape.reg == reg)) return false;
    }
    return true;
}

// The instruction a step of pair `reg` may move over to reach a use before
// it (or the other way), with only instructions between that leave the
// pair alone: the first other instruction before or after, or none.
constexpr int step_reach = 8;

const source_item* across_instructions_leaving(const source_item& item, int reg, bool forward) {
    const source_item* other = adjacent_instruction(item, forward);
    for (int left = step_reach; other && left > 0 && leaves_pair_alone(*other, reg); --left) {
        other = adjacent_instruction(*other, forward);
    }
    return other;
}

// inc rr after a byte use through rr, with nothing between but
// instructions that leave the pair alone, where the address register
// follows the step: the use steps it with (an)+ instead.
bool step_taken_by_use(const source_item& load, const source_item& step) {
    const int pair = byte_use_through_pair(load);
    if (pair < 0 || step.mnemonic != MNEMONIC_INC || step.operand_patched) return false;
    const operand_shape& stepped = step.shape1;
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

namespace {

// The address register of a pair moved by a constant: lea with the
// number as a displacement where the constant is a number (8 clock
// periods), else adda.w, whose word the 68000 widens with its sign as the
// Z80's addition wraps (12).
void emit_address_step(std::string expression, item_text source, int pair) {
    std::string text = expression;
    const std::optional<linear_expr> value = evaluate_expression(text, source);
    if (value && value->terms.empty()) {
        const auto wrapped = static_cast<std::int16_t>(static_cast<std::uint16_t>(value->constant));
        emit("        lea     %d(a%d),a%d\n", static_cast<int>(wrapped), pair, pair);
        return;
    }
    emit("        adda.w  #%s,a%d\n", spell_immediate(expression, 'w').c_str(), pair);
}

// push de / ld de,nn / add hl,de / pop de: add.w #nn,d4 alone (8 clock
// periods for 28), with the carry merged as add hl,de merges it, and the
// address register moved where it follows. The push, the load and the pop
// write nothing.
bool translate_pushed_constant_add(const source_item& item) {
    const source_item* add = pushed_constant_add(item);
    if (!add) return false;
    if (add != &item) return true;
    const source_item& load = *constant_load_added(item);
    const operand_info constant = operand_of(load.shape2, load.operand2);
    const int pair = item.shape1.reg;
    emit("        add.w   #%s,d%d\n", spell_immediate(constant.text, 'w').c_str(), pair);
    if (item.save_flags) emit_flag_merge(CCR_EXTEND | CCR_CARRY);
    if (item.pair_address_state[static_cast<std::size_t>(pair)] == PAIR_ADDR_FOLLOW) {
        emit_address_step(constant.text, load.operand2, pair);
    }
    return true;
}

}  // namespace

// ld a,(hl) / inc hl: move.b (a4)+,d7 / addq.w #1,d4, 8 clock periods fewer
// than the load, the step and addq.w #1,a4; the same for add a,(hl), sub,
// and, or, xor and cp through the pointer, and with instructions between
// that leave the pair alone (ld a,(de) / xor (hl) / ld (hl),a / inc de).
bool translate_fast_pointer_form(mnemonic_id m, const source_item& item, const operand_info& op1,
                                 const operand_info& op2) {
    if (translate_pushed_constant_add(item)) return true;
    if (m == MNEMONIC_INC) {
        if (op1.kind != OPERAND_REG16) return false;
        const source_item* use = across_instructions_leaving(item, op1.reg, false);
        if (!use || !step_taken_by_use(*use, item)) return false;
        if (!item.pair_value_dead) emit("        addq.w  #1,d%d\n", op1.reg);
        return true;
    }
    const int pair = byte_use_through_pair(item);
    if (pair < 0) return false;
    const source_item* step = across_instructions_leaving(item, pair, true);
    if (!step || !step_taken_by_use(item, *step)) return false;
    // A high half goes through the first byte of the register's word in the
    // scratch cell, as in the forms without the step.
    if (m == MNEMONIC_LD && op1.kind == OPERAND_REG8 && op1.part == PART_HIGH) {
        emit_address_line(item, op2.reg);
        emit("        move.w  d%d,(a1)\n", op1.reg);
        emit("        move.b  (a%d)+,(a1)\n", op2.reg);
        emit("        move.w  (a1),d%d\n", op1.reg);
        return true;
    }
    if (m == MNEMONIC_LD && op1.kind == OPERAND_REG8) {
        emit_address_line(item, op2.reg);
        emit("        move.b  (a%d)+,d%d\n", op2.reg, op1.reg);
        return true;
    }
    if (m == MNEMONIC_LD) {
        emit_address_line(item, op1.reg);
        const std::string source = byte_source_text(op2.reg, op2.part);
        emit("        move.b  %s,(a%d)+\n", source.c_str(), op1.reg);
        return true;
    }
    const int pointer = accumulator_source_through_pair(m, op1, op2)->reg;
    emit_address_line(item, pointer);
    // eor takes only a data register as its source.
    if (m == MNEMONIC_XOR) {
        emit("        move.b  (a%d)+,d1\n", pointer);
        emit("        eor.b   d1,d7\n");
    } else {
        const char* op = m == MNEMONIC_ADD ? "add" : m == MNEMONIC_SUB ? "sub"
                         : m == MNEMONIC_AND ? "and" : m == MNEMONIC_OR ? "or" : "cmp";
        emit("        %s.b   (a%d)+,d7\n", op, pointer);
    }
    emit_flag_save(item);
    return true;
}

}  // namespace zedmorph
