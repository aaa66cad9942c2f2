/*
 * Finds the nearest instruction in either direction along the item list. Only comments and equates
 * are passed over; a label, data or any other item stops the search and gives null, as does the
 * end of the list.
 */
#include "analysis/adjacent_instructions.h"

namespace zedmorph {

namespace {

// Items that write no code and are no place to jump to.
bool writes_no_code(const source_item& item) {
    return item.kind == ITEM_COMMENT || item.kind == ITEM_EQUATE;
}

}  // namespace

const source_item* adjacent_instruction_after(const source_item& item) {
    for (const source_item* next = item.next; next; next = next->next) {
        if (next->kind == ITEM_INSTRUCTION) return next;
        if (!writes_no_code(*next)) return nullptr;
    }
    return nullptr;
}

const source_item* adjacent_instruction_before(const source_item& item) {
    for (const source_item* prev = item.prev; prev; prev = prev->prev) {
        if (prev->kind == ITEM_INSTRUCTION) return prev;
        if (!writes_no_code(*prev)) return nullptr;
    }
    return nullptr;
}

}  // namespace zedmorph
