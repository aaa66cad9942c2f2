#include "expr/memory_operand.h"

#include <cstdarg>
#include <cstdio>

#include "core/item_list.h"
#include "core/options.h"
#include "core/output.h"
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
        if (options.turbo) return format_text("%s+%d-$10000(a0)", text.c_str(), k);
        return format_text("_comment-$9000+%s+%d", text.c_str(), k);
    }
    if (options.turbo) return format_text("%s-$10000(a0)", text.c_str());
    return format_text("((%s-$7000)&$7FFF)(a0)", text.c_str());
}

int smc_offset(const std::optional<linear_expr>& expr) {
    if (classify_expression(expr) != EXPR_ADDRESS) return 0;
    if (expr->terms.size() != 1 || expr->constant != 1) return 0;
    const symbol_entry* entry = find_symbol(expr->terms.front().name);
    if (!entry || !entry->item) return 0;
    for (const source_item* item = entry->item; item; item = item->next) {
        switch (item->kind) {
            case ITEM_INSTRUCTION:
                return 2;
            case ITEM_DB_VALUE:
            case ITEM_DB_STRING:
            case ITEM_DW_VALUE:
                return 0;
            default:
                break;
        }
    }
    return 0;
}

}  // namespace zedmorph
