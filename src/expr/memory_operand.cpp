#include "expr/memory_operand.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "core/item_list.h"
#include "core/options.h"
#include "core/output.h"
#include "core/program_placement.h"
#include "expr/rom_address.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

namespace {

// printf into a string of whatever length the expression needs.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string format_text(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace

std::string format_memory_operand(std::string text, bool patched_operands) {
    std::optional<linear_expr> expr = evaluate_expression(text);
    expr_class shape = classify_expression(expr);
    if (shape == EXPR_INVALID) {
        warn("******** WARNING: Confusing expression %s\n", text.c_str());
    }
    if (shape == EXPR_ADDRESS) {
        // An address into the program itself; a label+1 that heads an
        // instruction may be an operand byte patched by the program.
        int k = patched_operands ? smc_offset(expr) : 0;
        // A shell program's label holds its own assembler's value, not a
        // Z80 address: the operand reaches the label's byte, as it would
        // after a shell that relocates the program.
        if (options.gas && program_placement.shell_program) {
            return format_text("__z80base+%s+%d", text.c_str(), k);
        }
        if (options.turbo) return format_text("%s+%d-$10000(a0)", text.c_str(), k);
        return format_text("_comment-$9000+%s+%d", text.c_str(), k);
    }
    if (options.gas && is_rom_address(text)) {
        // The runtime has no image of the ROM: the access goes to bytes
        // that read 0 and is counted, at this place, for the end report.
        emit("        jsr     __rt_rom_use\n");
        return "__rt_rom_sink+__RT_ROM_SINK_BASE";
    }
    if (options.turbo) return format_text("%s-$10000(a0)", text.c_str());
    return format_text("((%s-$7000)&$7FFF)(a0)", text.c_str());
}


namespace {

// The instruction that comes first from `start` on, before any data item
// (or none). Every item passed on the way has the same answer, so each is
// remembered: however many uses of label+1 and however long the stretches
// of labels and lines, every item is walked over once while the list stays
// as it is.
source_item* instruction_heading(source_item* start) {
    static std::uint64_t list_changes = 0;
    static std::unordered_map<const source_item*, source_item*> known;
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

int smc_offset(const std::optional<linear_expr>& expr) {
    if (expr && expr->constant != 1) return 0;
    return instruction_at_label_plus(expr) ? 2 : 0;
}

source_item* instruction_at_label_plus(const std::optional<linear_expr>& expr) {
    if (classify_expression(expr) != EXPR_ADDRESS) return nullptr;
    if (expr->terms.size() != 1) return nullptr;
    const symbol_entry* entry = find_symbol(expr->terms.front().name);
    if (!entry || !entry->item) return nullptr;
    return instruction_heading(entry->item);
}

}  // namespace zedmorph
