/*
 * Makes and unlinks the items of item_list. Each item goes into a pool block reserved once, so its
 * address never changes, and its texts are copied into the run's arena. changes moves on with
 * every edit, so results worked out from the list can tell they are stale.
 */
#include "core/item_list.h"

#include "core/source_lines.h"

namespace zedmorph {

void program_list::clear() {
    head = nullptr;
    tail = nullptr;
    pool.clear();
    source_lines.clear();
    item_texts.clear();
    ++changes;
}

namespace {

constexpr std::size_t items_per_block = 4096;

source_item& new_item() {
    auto& pool = item_list.pool;
    // A full block is never grown, since that would move items the list points at; a new block is
    // started instead.
    if (pool.empty() || pool.back().size() == pool.back().capacity()) {
        pool.emplace_back().reserve(items_per_block);
    }
    return pool.back().emplace_back();
}

}  // namespace

source_item* item_insert(item_kind kind, std::string_view text, std::string_view operand1,
                         std::string_view operand2, source_item* prev, source_item* next) {
    ++item_list.changes;
    source_item& item = new_item();
    item.kind = kind;
    item.text = item_texts.store(text);
    item.operand1 = item_texts.store(operand1);
    item.operand2 = item_texts.store(operand2);
    item.origin = current_origin;
    // Counts past 2^32 lines would need more memory than any machine has
    // for the lines alone.
    if (next == nullptr) item.lines_before = static_cast<std::uint32_t>(source_lines.size());
    else if (prev != nullptr) item.lines_before = prev->lines_before;
    item.prev = prev;
    item.next = next;
    if (prev) prev->next = &item; else item_list.head = &item;
    if (next) next->prev = &item; else item_list.tail = &item;
    return &item;
}

source_item* item_append(item_kind kind, std::string_view text, std::string_view operand1,
                         std::string_view operand2) {
    return item_insert(kind, text, operand1, operand2, item_list.tail, nullptr);
}

void item_remove(source_item* item) {
    ++item_list.changes;
    source_item* prev = item->prev;
    source_item* next = item->next;
    if (prev) prev->next = next; else item_list.head = next;
    if (next) next->prev = prev; else item_list.tail = prev;
    // The pool keeps the record and the arena its texts until the run's reset.
    *item = source_item{};
}

}  // namespace zedmorph
