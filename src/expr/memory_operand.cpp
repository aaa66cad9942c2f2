#include "expr/memory_operand.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/item_list.h"
#include "core/nocase.h"
#include "core/options.h"
#include "core/output.h"
#include "core/program_placement.h"
#include "expr/rom_address.h"
#include "symbols/symbol_table.h"
#include "z80/mnemonic.h"

namespace zedmorph {

evaluated_address evaluate_address(std::string expression, item_text source) {
    std::optional<linear_expr> expr = evaluate_expression(expression, source);
    return {std::move(expression), std::move(expr)};
}

memory_operand memory_operand_of(std::string text, int patch_offset) {
    return memory_operand_of(evaluate_address(std::move(text)), patch_offset);
}

memory_operand memory_operand_of(const evaluated_address& address, int patch_offset) {
    std::string text = address.text;
    const expr_class shape = classify_expression(address.expr);
    if (shape == EXPR_INVALID) {
        warn("******** WARNING: Confusing expression %s\n", text.c_str());
    }
    if (shape == EXPR_ADDRESS) {
        // An address into the program itself; a label+1 that heads an
        // instruction may be an operand byte patched by the program.
        text += "+" + std::to_string(patch_offset);
        // A shell program's label holds its own assembler's value, not a
        // Z80 address: the operand reaches the label's byte, as it would
        // after a shell that relocates the program.
        if (options.gas && program_placement.shell_program) return {std::move(text), MEMORY_SHELL_LABEL};
        return {std::move(text), options.turbo ? MEMORY_TURBO : MEMORY_IN_PROGRAM};
    }
    if (options.gas && is_rom_address(text)) {
        // The runtime has no image of the ROM: the access goes to bytes
        // that read 0 and is counted, at this place, for the end report.
        emit("        jsr     __rt_rom_use\n");
        return {std::move(text), MEMORY_ROM_SINK};
    }
    return {std::move(text), options.turbo ? MEMORY_TURBO : MEMORY_WINDOW};
}

std::string written_memory_operand(std::string_view prefix, const memory_operand& operand) {
    std::string out(prefix);
    switch (operand.form) {
    case MEMORY_IN_PROGRAM:
        return out + "_comment-$9000+" + operand.address;
    case MEMORY_WINDOW:
        return out + "((" + operand.address + "-$7000)&$7FFF)(a0)";
    case MEMORY_SHELL_LABEL:
        return out + "__z80base+" + operand.address;
    case MEMORY_ROM_SINK:
        return out + "__rt_rom_sink+__RT_ROM_SINK_BASE";
    case MEMORY_TURBO:
        break;
    }
    return out + operand.address + "-$10000(a0)";
}

std::string format_memory_operand(std::string text, bool patched_operands) {
    const evaluated_address address = evaluate_address(std::move(text));
    const int offset = patched_operands ? smc_offset(address.expr) : 0;
    return written_memory_operand("", memory_operand_of(address, offset));
}

namespace {

// The instruction that comes first from `start` on, before any data item
// (or none). Every item passed on the way has the same answer, so each is
// remembered: however many uses of label+1 and however long the stretches
// of labels and lines, every item is walked over once while the list stays
// as it is.
struct known_headings {
    std::uint64_t list_changes = 0;
    std::unordered_map<const source_item*, source_item*> heading;
};

// Per run; cleared by the run reset, and whenever the list has changed.
known_headings headings_this_run;

source_item* instruction_heading(source_item* start) {
    std::uint64_t& list_changes = headings_this_run.list_changes;
    std::unordered_map<const source_item*, source_item*>& known = headings_this_run.heading;
    if (known.empty() || list_changes != item_list.changes) {
        known.clear();
        list_changes = item_list.changes;
    }
    std::vector<const source_item*> passed;
    source_item* answer = nullptr;
    for (source_item* item = start; item; item = item->next) {
        if (auto found = known.find(item); found != known.end()) {
            answer = found->second;
            break;
        }
        if (item->kind == ITEM_INSTRUCTION) {
            answer = item;
            break;
        }
        if (item->kind == ITEM_DB_VALUE || item->kind == ITEM_DB_STRING ||
            item->kind == ITEM_DW_VALUE) {
            break;
        }
        passed.push_back(item);
    }
    for (const source_item* item : passed) known.emplace(item, answer);
    return answer;
}

}  // namespace

void forget_instruction_headings() { headings_this_run = known_headings{}; }

int smc_offset(const std::optional<linear_expr>& expr) {
    if (!expr || (expr->constant != 1 && expr->constant != 2)) return 0;
    return offset_onto_patched_byte(instruction_at_label_plus(expr), expr->constant);
}

int offset_onto_patched_byte(const source_item* instruction, std::int32_t byte) {
    if (!instruction || (byte != 1 && byte != 2)) return 0;
    // label+2 is an operand byte of its own only where a patched pair load
    // keeps its two bytes in the Z80's order, after the opcode's three.
    if (byte == 2 && !(instruction->operand_patched && loads_pair_immediate(*instruction))) {
        return 0;
    }
    return 2;
}

bool loads_pair_immediate(const source_item& item) {
    if (item.mnemonic != MNEMONIC_LD || item.operand2.empty() || item.operand2[0] == '(') {
        return false;
    }
    return equals_nocase(item.operand1, "bc") || equals_nocase(item.operand1, "de") ||
           equals_nocase(item.operand1, "hl");
}

source_item* instruction_at_label_plus(const std::optional<linear_expr>& expr) {
    if (classify_expression(expr) != EXPR_ADDRESS) return nullptr;
    if (expr->terms.size() != 1) return nullptr;
    source_item* label = symbols.item_of(expr->terms.front().id);
    if (!label) return nullptr;
    return instruction_heading(label);
}

}  // namespace zedmorph
