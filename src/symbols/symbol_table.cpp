#include "symbols/symbol_table.h"

namespace zedmorph {

symbol_entry* symbol_table::insert(int kind, std::string_view name, std::string_view value,
                                   source_item* item) {
    ++changes_;
    if (spellings_gathered_) keys_.remember(name);
    auto [it, added] = entries_.try_emplace(keys_.key(name));
    symbol_entry& entry = it->second;
    if (added) entry.name = name;
    entry.kind = kind;
    entry.value = value;
    entry.item = item;
    return &entry;
}

symbol_entry* symbol_table::lookup(std::string_view name) { return keys_.find(entries_, name); }

symbol_entry* symbol_table::lookup_any_case(std::string_view name) {
    if (!spellings_gathered_) {
        for (const auto& entry : entries_) keys_.remember(entry.second.name);
        spellings_gathered_ = true;
    }
    const std::string* spelling = keys_.any_case(name);
    return spelling ? lookup(*spelling) : nullptr;
}

}  // namespace zedmorph
