#include "codegen/fast_forms.h"

#include <cstdint>
#include <string>

#include "analysis/tail_calls.h"
#include "codegen/fast_byte_forms.h"
#include "codegen/frame.h"
#include "codegen/gas_dialect.h"
#include "core/options.h"
#include "core/output.h"
#include "expr/memory_operand.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

namespace {

// djnz: B is bits 8-15 of d2, so after the step B is zero exactly when the
// word is below $100; one unsigned compare replaces the copy and the mask.
// 26 clock periods taken instead of 30.
bool fast_djnz(const source_item& item) {
    std::uint32_t id = 0;
    if (!symbols.defined_id(item.operand1, id) || symbols.kind_of(id) != SYMBOL_LABEL) return false;
    emit("        sub.w   #$100,d2\n");
    emit("        cmp.w   #$100,d2\n");
    emit("        bcc     %s\n", spell_expression("RA_" + item.operand1).c_str());
    return true;
}

// push af: the flag word goes onto the stack as it is, and A over its high
// byte, the system byte: the word is A and the condition-code byte, as the
// default form makes it in d1. 20 clock periods instead of 46.
bool fast_push_af() {
    emit("        move.w  (a0),-(sp)\n");
    emit("        move.b  d7,(sp)\n");
    return true;
}

// pop af: a byte popped from the stack is the high byte of the word, A.
// 28 clock periods instead of 46.
bool fast_pop_af() {
    emit("        move.b  1(sp),1(a0)\n");
    emit("        move.b  (sp)+,d7\n");
    return true;
}

// The bytes of a word at an address, as the output spells them: the low
// byte at the address, the high byte after it.
struct word_place {
    std::string low, high;
};

word_place word_place_of(const evaluated_address& address) {
    const std::optional<std::string> low = pc_relative_operand(address, 0);
    const std::optional<std::string> high = pc_relative_operand(address, 1);
    if (low && high) return {*low, *high};
    const memory_operand operand = memory_operand_of(address, 0);
    return {spell_memory_operand("", operand), spell_memory_operand("1+", operand)};
}

// ld rr,(nn): a byte pushed onto the stack and popped as a word lands in
// bits 8-15, without a shift. 44 clock periods instead of 54; 36 for a
// label of the program, read relative to the pc.
bool fast_load_pair_from_memory(const operand_info& pair, const evaluated_address& address) {
    const word_place place = word_place_of(address);
    emit("        move.b  %s,-(sp)\n", place.high.c_str());
    emit("        move.w  (sp)+,d%d\n", pair.reg);
    emit("        move.b  %s,d%d\n", place.low.c_str(), pair.reg);
    return true;
}

// ld (nn),rr: a word pushed and popped as a byte gives its high byte. 44
// clock periods instead of 58; 36 for a label of the program, written
// relative to a0.
bool fast_store_pair_into_memory(const operand_info& pair, const evaluated_address& address) {
    const std::optional<std::string> low = window_write_operand(address, 0);
    const std::optional<std::string> high = window_write_operand(address, 1);
    word_place place;
    if (low && high) {
        place = {*low, *high};
    } else {
        const memory_operand operand = memory_operand_of(address, 0);
        place = {spell_memory_operand("", operand), spell_memory_operand("1+", operand)};
    }
    emit("        move.w  d%d,-(sp)\n", pair.reg);
    emit("        move.b  (sp)+,%s\n", place.high.c_str());
    emit("        move.b  d%d,%s\n", pair.reg, place.low.c_str());
    return true;
}

// ld b,(hl), ld d,(ix+d), ld h,(nn): the byte goes straight into the first
// byte of the register's word in the scratch cell. 28 clock periods for
// (hl) instead of 42.
bool fast_load_high_byte(const operand_info& dst, const std::string& source) {
    emit("        move.w  d%d,(a1)\n", dst.reg);
    emit("        move.b  %s,(a1)\n", source.c_str());
    emit("        move.w  (a1),d%d\n", dst.reg);
    return true;
}

// ld a,(label): the byte read relative to the pc. 12 clock periods
// instead of 16.
bool fast_load_low_byte(const operand_info& dst, const evaluated_address& address) {
    const std::optional<std::string> read = pc_relative_operand(address, 0);
    if (!read) return false;
    emit("        move.b  %s,d%d\n", read->c_str(), dst.reg);
    return true;
}

// ld (label),a: the byte written relative to a0. 12 clock periods instead
// of 16.
bool fast_store_low_byte(const operand_info& src, const evaluated_address& address) {
    const std::optional<std::string> write = window_write_operand(address, 0);
    if (!write) return false;
    emit("        move.b  d%d,%s\n", src.reg, write->c_str());
    return true;
}

// A load with a memory operand, whose address is evaluated once for every
// form that asks of it.
bool fast_memory_load(const operand_info& op1, const operand_info& op2,
                      const evaluated_address& address) {
    if (op1.kind == OPERAND_REG16 && op2.kind == OPERAND_MEMORY) {
        return fast_load_pair_from_memory(op1, address);
    }
    if (op1.kind == OPERAND_MEMORY && op2.kind == OPERAND_REG16) {
        return fast_store_pair_into_memory(op2, address);
    }
    if (op1.kind == OPERAND_REG8 && op1.part != PART_HIGH && op2.kind == OPERAND_MEMORY) {
        return fast_load_low_byte(op1, address);
    }
    if (op1.kind == OPERAND_MEMORY && op2.kind == OPERAND_REG8 && op2.part != PART_HIGH) {
        return fast_store_low_byte(op2, address);
    }
    if (op1.kind == OPERAND_REG8 && op1.part == PART_HIGH && op2.kind == OPERAND_MEMORY) {
        const std::optional<std::string> read = pc_relative_operand(address, 0);
        return fast_load_high_byte(
            op1, read ? *read : spell_memory_operand("", memory_operand_of(address, 0)));
    }
    return false;
}

bool fast_load(const source_item& item, const operand_info& op1, const operand_info& op2) {
    if (op1.kind == OPERAND_REG8 && op1.part == PART_HIGH && op2.kind == OPERAND_INDIRECT) {
        emit_address_line(item, op2.reg);
        return fast_load_high_byte(
            op1, spell_expression(op2.text) + "(a" + std::to_string(op2.reg) + ")");
    }
    return false;
}

}  // namespace

bool writes_no_return_after_tail_call(const source_item& ret) { return ends_tail_call(ret); }

bool codes_unread(const source_item& item) {
    if (!options.fast || item.save_flags) return false;
    for (const source_item* next = item.next; next; next = next->next) {
        if (next->kind == ITEM_LABEL) return true;
        if (next->kind != ITEM_INSTRUCTION) continue;
        const mnemonic_id m = next->mnemonic;
        const bool transfer = m == MNEMONIC_JP || m == MNEMONIC_JR || m == MNEMONIC_CALL || m == MNEMONIC_RET;
        return !(transfer && next->ccr_valid_on_entry);
    }
    return true;
}

// Under smc1 a memory operand may name a patched operand, which the default
// forms place and warn about: they stay.
bool translate_fast_form(mnemonic_id m, source_item& item, const operand_info& op1,
                         const operand_info& op2) {
    if (item.operand_patched || options.smc1) return false;
    if (translate_fast_pointer_form(m, item, op1, op2)) return true;
    if (translate_fast_pair_halves(item)) return true;
    if (translate_fast_byte_form(m, item, op1)) return true;
    if (m == MNEMONIC_LD && (op1.kind == OPERAND_MEMORY || op2.kind == OPERAND_MEMORY)) {
        const bool first = op1.kind == OPERAND_MEMORY;
        const evaluated_address address =
            evaluate_address(first ? op1.text : op2.text, first ? item.operand1 : item.operand2);
        return translate_fast_word_form(item, op1, op2, address) ||
               fast_memory_load(op1, op2, address);
    }
    switch (m) {
    case MNEMONIC_DJNZ: return fast_djnz(item);
    case MNEMONIC_PUSH: return op1.kind == OPERAND_AF && fast_push_af();
    case MNEMONIC_POP: return op1.kind == OPERAND_AF && fast_pop_af();
    case MNEMONIC_LD: return fast_load(item, op1, op2);
    default: return false;
    }
}

}  // namespace zedmorph
