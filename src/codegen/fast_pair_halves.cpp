// Under fast: a byte into the low half of a pair and 0 into its high half,
// by two adjacent instructions in either order (ld l,a / ld h,0 and
// ld h,0 / ld l,a), made as one: the pair cleared whole, then the byte
// moved in. moveq and move.b, 8 clock periods instead of move.b and and.w,
// 12; 4 fewer for a byte read through a pair or at an address too. The
// first of the two writes the form, the second nothing; neither keeps a
// code in the ccr or touches X.
#include <optional>
#include <string>

#include "analysis/adjacent_instructions.h"
#include "codegen/fast_forms.h"
#include "codegen/frame.h"
#include "codegen/gas_dialect.h"
#include "core/nocase.h"
#include "core/output.h"
#include "expr/memory_operand.h"
#include "z80/mnemonic.h"

namespace zedmorph {

namespace {

bool is_pair_register(int reg) { return reg >= 2 && reg <= 4; }

// ld h,0 (or b, d): the operand 0 as it stands.
bool clears_high_half(const source_item& item, int reg) {
    return item.mnemonic == MNEMONIC_LD && !item.operand_patched &&
           item.shape1.kind == OPERAND_REG8 && item.shape1.part == PART_HIGH &&
           item.shape1.reg == reg && item.shape2.kind == OPERAND_VALUE && equals_nocase(item.operand2, "0");
}

// ld l,x (or c, e) from the low byte of another register, or, when
// `reads_memory` allows, from memory through a pair or at an address.
bool loads_low_half(const source_item& item, bool reads_memory) {
    if (item.mnemonic != MNEMONIC_LD || item.operand_patched) return false;
    const operand_shape& dst = item.shape1;
    const operand_shape& src = item.shape2;
    if (dst.kind != OPERAND_REG8 || dst.part != PART_LOW || !is_pair_register(dst.reg)) return false;
    if (src.kind == OPERAND_REG8) return src.part == PART_LOW && src.reg != dst.reg;
    return reads_memory && (src.kind == OPERAND_INDIRECT || src.kind == OPERAND_MEMORY);
}

// The low-half load before the clear: the clear must come first in the
// form, which it may only where the load reads no byte of the pair.
bool load_then_clear(const source_item& load) {
    if (!loads_low_half(load, true)) return false;
    const source_item* clear = adjacent_instruction_after(load);
    return clear && clears_high_half(*clear, load.shape1.reg);
}

bool clear_then_load(const source_item& clear) {
    if (clear.shape1.kind != OPERAND_REG8 || !clears_high_half(clear, clear.shape1.reg)) return false;
    const source_item* load = adjacent_instruction_after(clear);
    return load && loads_low_half(*load, false) && load->shape1.reg == clear.shape1.reg;
}

// The load's source as a byte operand; the address line of an indirect
// source is written first.
std::string low_byte_source(const source_item& load) {
    const operand_info src = operand_of(load.shape2, load.operand2);
    if (src.kind == OPERAND_REG8) return "d" + std::to_string(src.reg);
    if (src.kind == OPERAND_INDIRECT) {
        emit_address_line(load, src.reg);
        return spell_expression(src.text) + "(a" + std::to_string(src.reg) + ")";
    }
    const evaluated_address address = evaluate_address(src.text, load.operand2);
    if (const std::optional<std::string> read = pc_relative_operand(address, 0)) return *read;
    return spell_memory_operand("", memory_operand_of(address, 0));
}

void emit_cleared_pair_load(const source_item& load) {
    const std::string source = low_byte_source(load);
    const int reg = load.shape1.reg;
    emit("        moveq   #0,d%d\n", reg);
    emit("        move.b  %s,d%d\n", source.c_str(), reg);
}

}  // namespace

bool translate_fast_pair_halves(const source_item& item) {
    if (item.mnemonic != MNEMONIC_LD) return false;
    if (load_then_clear(item)) {
        emit_cleared_pair_load(item);
        return true;
    }
    if (clear_then_load(item)) {
        emit_cleared_pair_load(*adjacent_instruction_after(item));
        return true;
    }
    // The second of the two: the first wrote the form.
    const source_item* first = adjacent_instruction_before(item);
    if (!first) return false;
    if (first->operand_patched || item.operand_patched) return false;
    if (clears_high_half(item, item.shape1.reg) && load_then_clear(*first)) return true;
    return loads_low_half(item, false) && clear_then_load(*first) && first->shape1.reg == item.shape1.reg;
}

}  // namespace zedmorph
