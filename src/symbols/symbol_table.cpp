#include "symbols/symbol_table.h"

namespace zedmorph {

symbol_entry* symbol_table::insert(int kind, std::string_view name, std::string_view value,
                                   source_item* item) {
    changes_ = ++clock_;
    if (spellings_gathered_) keys_.remember(name);
    auto [it, added] = entries_.try_emplace(keys_.key(name));
    symbol_entry& entry = it->second;
    if (added) {
        if (it->first == name) {
            entry.name = it->first;
        } else {
            entry.name = spellings_.emplace_back(name);
        }
        entry.id = static_cast<std::uint32_t>(by_id_.size());
        by_id_.push_back(&entry);
    }
    entry.kind = kind;
    entry.value = value;
    entry.item = item;
    return &entry;
}

symbol_entry* symbol_table::lookup(std::string_view name) { return keys_.find(entries_, name); }

// Remembered as the entry's id plus one, none as zero. A stamp of zero (the
// clock come round) remembers nothing.
symbol_entry* symbol_table::lookup(item_text name) {
    const auto stamp = static_cast<std::uint32_t>(changes_);
    std::uint32_t remembered = 0;
    if (stamp != 0 && name.recall(stamp, remembered)) {
        return remembered == 0 ? nullptr : by_id_[remembered - 1];
    }
    symbol_entry* entry = lookup(name.view());
    if (stamp != 0 && (!entry || entry->id < 0xFFFFFFFFu)) {
        name.remember(stamp, entry ? static_cast<std::uint32_t>(entry->id + 1) : 0);
    }
    return entry;
}

symbol_entry* symbol_table::lookup_any_case(std::string_view name) {
    if (!spellings_gathered_) {
        for (const auto& entry : entries_) keys_.remember(entry.second.name);
        spellings_gathered_ = true;
    }
    const std::string* spelling = keys_.any_case(name);
    return spelling ? lookup(*spelling) : nullptr;
}

}  // namespace zedmorph
