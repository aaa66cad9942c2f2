#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/adjacent_instructions.h"
#include "codegen/fast_forms.h"
#include "codegen/gas_dialect.h"
#include "core/options.h"
#include "core/program_placement.h"
#include "core/output.h"
#include "expr/linear_expr.h"
#include "expr/memory_operand.h"
#include "expr/rom_address.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

namespace {

// How far back from a label the search for the instruction before it goes,
// in items and source lines; a longer stretch of data counts as of unknown
// parity, which only keeps the byte form.
constexpr std::size_t parity_search_items = 64;

// The data bytes that the output holds between the last instruction before
// `label` and the label, as word alignment counts them: every instruction is
// a whole number of 68000 words at an even address, and the program starts
// at one.
std::optional<bool> label_at_even_address(const source_item* label) {
    std::uint32_t bytes = 0;
    std::size_t searched = 0;
    const source_item* after = label;
    for (const source_item* item = label->prev; item; item = item->prev) {
        // The source lines between the two items, then the item.
        searched += after->lines_before - item->lines_before + 1;
        if (searched > parity_search_items) return std::nullopt;
        if (item->kind == ITEM_INSTRUCTION) return bytes % 2 == 0;
        if (item->kind == ITEM_DB_VALUE) bytes += 1;
        if (item->kind == ITEM_DB_STRING) bytes += static_cast<std::uint32_t>(item->text.size());
        after = item;
    }
    // The lines before the first item are searched too.
    if (searched + after->lines_before > parity_search_items) return std::nullopt;
    return bytes % 2 == 0;
}

// An absolute operand at an even 68000 address known now: a label of the
// program plus an even offset (the operand is the label's own byte), or a
// constant even address in the a0 window, a0 being even. `absolute` tells
// an absolute operand from one relative to a0.
struct even_place {
    std::string operand;
    bool absolute = false;
};

std::optional<even_place> even_place_of(const evaluated_address& address) {
    const std::optional<linear_expr>& expr = address.expr;
    if (!expr) return std::nullopt;
    const expr_class shape = classify_expression(expr);
    const bool offset_even = (static_cast<std::uint32_t>(expr->constant) & 1u) == 0;
    if (!offset_even) return std::nullopt;
    // The operand is made only where it writes nothing (a ROM address
    // under gas writes its counting call), as the default form makes it
    // again when this one does not apply.
    if (shape == EXPR_CONSTANT && expr->terms.empty()) {
        if (options.gas && is_rom_address(address.text)) return std::nullopt;
        const memory_operand operand = memory_operand_of(address, 0);
        return even_place{spell_memory_operand("", operand), false};
    }
    if (shape != EXPR_ADDRESS || expr->terms.size() != 1 || expr->terms[0].coefficient != 1) {
        return std::nullopt;
    }
    // A shell program's labels hold its own origin's values, whose parity
    // is not the output's.
    if (program_placement.shell_program) return std::nullopt;
    const std::uint32_t id = expr->terms[0].id;
    if (symbols.kind_of(id) != SYMBOL_LABEL || !symbols.item_of(id)) return std::nullopt;
    const std::optional<bool> label_even = label_at_even_address(symbols.item_of(id));
    if (!label_even || !*label_even) return std::nullopt;
    // With turbo a label too is reached through a0, which reaches the
    // label's own byte.
    const memory_operand operand = memory_operand_of(address, 0);
    if (operand.form != MEMORY_IN_PROGRAM && operand.form != MEMORY_TURBO) return std::nullopt;
    return even_place{spell_memory_operand("", operand), operand.form == MEMORY_IN_PROGRAM};
}

// ld rr,(nn) at an even address: the word read whole has the Z80's low byte
// on top, which one rotate puts below. 34 clock periods for a label of the
// program, read relative to the pc, instead of 36; 34 relative to a0
// instead of 36.
bool load_pair_from_even_word(int reg, const even_place& place, const evaluated_address& address) {
    const std::optional<std::string> read =
        place.absolute ? pc_relative_operand(address, 0) : std::nullopt;
    emit("        move.w  %s,d%d\n", read ? read->c_str() : place.operand.c_str(), reg);
    emit("        ror.w   #8,d%d\n", reg);
    return true;
}

// ld (nn),rr at an even absolute address: the turned copy goes as one
// word. 42 clock periods instead of 44; relative to a0 (a constant address,
// or a label near enough to be written there) the stack form is cheaper, 36,
// and stays.
bool store_pair_into_even_word(int reg, const even_place& place, const evaluated_address& address) {
    if (!place.absolute || window_write_operand(address, 0)) return false;
    emit("        move.w  d%d,d0\n", reg);
    emit("        ror.w   #8,d0\n");
    emit("        move.w  d0,%s\n", place.operand.c_str());
    return true;
}

// The value of ld rr,nn right before `store` into the same pair, when nn
// is a number known now: a constant store needs no turning of the pair.
std::optional<std::uint16_t> constant_just_loaded(const source_item& store, int reg) {
    const source_item* load = adjacent_instruction_before(store);
    if (!load || load->mnemonic != MNEMONIC_LD || load->operand_patched) return std::nullopt;
    if (load->shape1.kind != OPERAND_REG16 || load->shape1.reg != reg) return std::nullopt;
    if (load->shape2.kind != OPERAND_VALUE) return std::nullopt;
    std::string text(operand_text(load->shape2, load->operand2));
    const std::optional<linear_expr> expr = evaluate_expression(text, load->operand2);
    if (classify_expression(expr) != EXPR_CONSTANT || !expr->terms.empty()) return std::nullopt;
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(expr->constant) & 0xFFFFu);
}

// ld (nn),rr at an even address right after ld rr,nn of a number: the
// number goes as one word with its bytes turned round now. 16 clock
// periods relative to a0 (a label is written there too) instead of 36, 20
// for an absolute operand instead of 42.
bool store_constant_into_even_word(std::uint16_t value, const even_place& place,
                                   const evaluated_address& address) {
    const unsigned turned = ((value & 0xFFu) << 8) | (value >> 8);
    const std::optional<std::string> write =
        place.absolute ? window_write_operand(address, 0) : std::nullopt;
    emit("        move.w  #$%04X,%s\n", turned, write ? write->c_str() : place.operand.c_str());
    return true;
}

}  // namespace

bool translate_fast_word_form(const source_item& item, const operand_info& op1,
                              const operand_info& op2, const evaluated_address& address) {
    if (item.mnemonic != MNEMONIC_LD) return false;
    if (op1.kind == OPERAND_REG16 && op2.kind == OPERAND_MEMORY) {
        const std::optional<even_place> place = even_place_of(address);
        return place && load_pair_from_even_word(op1.reg, *place, address);
    }
    if (op1.kind == OPERAND_MEMORY && op2.kind == OPERAND_REG16) {
        const std::optional<even_place> place = even_place_of(address);
        if (!place) return false;
        if (const std::optional<std::uint16_t> value = constant_just_loaded(item, op2.reg)) {
            return store_constant_into_even_word(*value, *place, address);
        }
        return store_pair_into_even_word(op2.reg, *place, address);
    }
    return false;
}

}  // namespace zedmorph
