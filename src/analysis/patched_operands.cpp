#include "analysis/patched_operands.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/item_list.h"
#include "core/options.h"
#include "expr/linear_expr.h"
#include "expr/memory_operand.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

// An operand that names a byte of an instruction as label+1 (its first
// operand byte) or label+2 (the second: the high byte of a 16-bit
// immediate).
struct named_byte {
    source_item* instruction = nullptr;
    std::int32_t byte = 0;
};

named_byte byte_named_by(item_text operand, const operand_shape& shape) {
    if (shape.kind != OPERAND_MEMORY && shape.kind != OPERAND_VALUE) return {};
    std::string text = operand_text(shape, operand);
    const std::optional<linear_expr> expr = evaluate_expression(text, operand);
    if (!expr || (expr->constant != 1 && expr->constant != 2)) return {};
    return {instruction_at_label_plus(expr), expr->constant};
}

std::unordered_map<const source_item*, patched_operand_places> patched_places;

}  // namespace

void settle_patched_operands(const source_item& item) {
    const std::array<named_byte, 2> named{byte_named_by(item.operand1, item.shape1),
                                          byte_named_by(item.operand2, item.shape2)};
    patched_operand_places places;
    for (std::size_t i = 0; i < named.size(); ++i) {
        places.offset[i] = static_cast<std::int8_t>(
            offset_onto_patched_byte(named[i].instruction, named[i].byte));
        places.target[i] = named[i].byte == 1 ? named[i].instruction : nullptr;
    }
    if (places.offset == std::array<std::int8_t, 2>{} &&
        places.target == std::array<const source_item*, 2>{}) {
        patched_places.erase(&item);
    } else {
        patched_places[&item] = places;
    }
}

const patched_operand_places& patched_places_of(const source_item& item) {
    static const patched_operand_places none;
    const auto found = patched_places.find(&item);
    return found == patched_places.end() ? none : found->second;
}

void forget_patched_operands() { patched_places.clear(); }

// Without smc1 and smc2 nothing is taken for a patch, and the translations
// stay as they are. Every instruction is marked before any offset is
// settled, since the offset of a label+2 depends on its target's mark.
void find_patched_operands() {
    forget_patched_operands();
    for (source_item* item = item_list.head; item; item = item->next) item->operand_patched = 0;
    if (!options.smc1 && !options.smc2) return;
    std::vector<source_item*> naming;
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->kind != ITEM_INSTRUCTION) continue;
        bool names_a_byte = false;
        for (const named_byte& named : {byte_named_by(item->operand1, item->shape1),
                                        byte_named_by(item->operand2, item->shape2)}) {
            if (source_item* patched = named.instruction) {
                patched->operand_patched = 1;
                names_a_byte = true;
            }
        }
        if (names_a_byte) naming.push_back(item);
    }
    for (source_item* item : naming) settle_patched_operands(*item);
}

}  // namespace zedmorph
