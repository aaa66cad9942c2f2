#include "symbols/symbol_table.h"

namespace zedmorph {

symbol_entry* symbol_table::insert(int kind, std::string_view name, std::string_view value,
                                   source_item* item) {
    ++changes_;
    auto [it, added] = entries_.try_emplace(std::string(name));
    symbol_entry& entry = it->second;
    if (added) entry.name = name;
    entry.kind = kind;
    entry.value = value;
    entry.item = item;
    return &entry;
}

symbol_entry* symbol_table::lookup(std::string_view name) {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace zedmorph
