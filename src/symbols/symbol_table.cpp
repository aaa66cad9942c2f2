#include "symbols/symbol_table.h"

#include <functional>
#include <string>

#include "core/nocase.h"

namespace zedmorph {

namespace {

constexpr std::size_t initial_slots = 64;

}  // namespace

std::size_t symbol_table::hash_of(std::string_view name) const {
    if (!fold_) return std::hash<std::string_view>{}(name);
    return std::hash<std::string_view>{}(fold_text(name));
}

bool symbol_table::same_name(std::string_view a, std::string_view b) const {
    if (!fold_) return a == b;
    return a.size() == b.size() && equals_nocase(a, b);
}

// The slot holding name, or the free slot where it would go.
symbol_table::slot* symbol_table::find_slot(std::string_view name, std::size_t hash) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        slot& s = slots_[i];
        if (!s.entry || (s.hash == hash && same_name(s.entry->name, name))) return &s;
    }
}

void symbol_table::grow() {
    std::vector<slot> old(slots_.empty() ? initial_slots : slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const slot& s : old) {
        if (!s.entry) continue;
        std::size_t i = s.hash & mask;
        while (slots_[i].entry) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

symbol_entry* symbol_table::insert(int kind, std::string_view name, std::string_view value,
                                   source_item* item) {
    if ((entries_.size() + 1) * 2 > slots_.size()) grow();
    const std::size_t hash = hash_of(name);
    slot* s = find_slot(name, hash);
    if (!s->entry) {
        s->hash = hash;
        s->entry = &entries_.emplace_back();
        s->entry->name = name;
    }
    symbol_entry& entry = *s->entry;
    entry.kind = kind;
    entry.value = value;
    entry.item = item;
    return &entry;
}

symbol_entry* symbol_table::lookup(std::string_view name) {
    if (slots_.empty()) return nullptr;
    return find_slot(name, hash_of(name))->entry;
}

void symbol_table::clear(bool fold) {
    entries_.clear();
    slots_.clear();
    fold_ = fold;
}

}  // namespace zedmorph
