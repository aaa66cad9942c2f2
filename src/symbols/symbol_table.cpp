#include "symbols/symbol_table.h"

#include "core/nocase.h"

namespace zedmorph {

std::string symbol_table::key(std::string_view name) const {
    return fold_ ? fold_text(name) : std::string(name);
}

symbol_entry* symbol_table::insert(int kind, std::string_view name, std::string_view value,
                                   source_item* item) {
    names_by_folded_.try_emplace(fold_text(name), name);
    auto [it, added] = entries_.try_emplace(key(name));
    symbol_entry& entry = it->second;
    if (added) entry.name = name;
    entry.kind = kind;
    entry.value = value;
    entry.item = item;
    return &entry;
}

symbol_entry* symbol_table::lookup(std::string_view name) {
    auto it = fold_ ? entries_.find(fold_text(name)) : entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

symbol_entry* symbol_table::lookup_any_case(std::string_view name) {
    auto it = names_by_folded_.find(fold_text(name));
    return it == names_by_folded_.end() ? nullptr : lookup(it->second);
}

void symbol_table::clear() {
    entries_.clear();
    names_by_folded_.clear();
    fold_ = false;
}

}  // namespace zedmorph
