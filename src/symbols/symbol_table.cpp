#include "symbols/symbol_table.h"

#include <functional>

namespace zedmorph {

namespace {

std::uint64_t hash_of(std::string_view key) { return std::hash<std::string_view>{}(key); }

std::uint32_t tag_of(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

symbol_table::slot& symbol_table::slot_of(std::string_view key, std::uint64_t hash) {
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = tag_of(hash);
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        slot& place = slots_[i];
        if (place.id_plus_one == 0) return place;
        if (place.tag == tag && place.key == key) return place;
    }
}

bool symbol_table::find_id(std::string_view name, std::uint32_t& id) {
    if (slots_.empty()) return false;
    const std::string_view key = keys_.key_of(name);
    const slot& place = slot_of(key, hash_of(key));
    if (place.id_plus_one == 0) return false;
    id = place.id_plus_one - 1;
    return true;
}

// At most half the slots are taken, so that a search ends soon at an empty
// one; the keys are read in the order they were stored.
void symbol_table::grow_slots() {
    slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, slot{});
    for (std::uint32_t id = 0; id < count_; ++id) {
        const item_text key = record_of(id).key;
        const std::uint64_t hash = hash_of(key);
        slot_of(key, hash) = slot{tag_of(hash), id + 1, key};
    }
}

std::uint32_t symbol_table::intern(std::string_view name) {
    const std::string_view key = keys_.key_of(name);
    const std::uint64_t hash = hash_of(key);
    if (!slots_.empty()) {
        const slot& place = slot_of(key, hash);
        if (place.id_plus_one != 0) return place.id_plus_one - 1;
    }
    if (2 * (static_cast<std::size_t>(count_) + 1) > slots_.size()) grow_slots();
    if ((count_ & (chunk_size - 1)) == 0) {
        chunks_.push_back(std::make_unique<symbol_entry[]>(chunk_size));
    }
    const std::uint32_t id = count_++;
    symbol_entry& record = record_of(id);
    record.id = id;
    record.key = names_.append(key);
    record.name = record.key;
    slot_of(record.key, hash) = slot{tag_of(hash), id + 1, record.key};
    return id;
}

std::uint32_t symbol_table::intern(item_text name) {
    const std::uint32_t id = intern(name.view());
    const auto generation = static_cast<std::uint32_t>(generation_);
    if (generation != 0 && id < 0xFFFFFFFFu) name.remember(generation, id + 1);
    return id;
}

symbol_entry* symbol_table::define(std::uint32_t id, int kind, std::string_view name,
                                   std::string_view value, source_item* item) {
    changes_ = ++clock_;
    if (spellings_gathered_) keys_.remember(name);
    symbol_entry& entry = record_of(id);
    // A name used before its definition takes the spelling of the definition.
    if (entry.kind == SYMBOL_UNDEFINED && entry.name != name) entry.name = names_.append(name);
    entry.kind = static_cast<std::int8_t>(kind);
    entry.value = value;
    entry.item = item;
    return &entry;
}

symbol_entry* symbol_table::lookup(std::string_view name) {
    std::uint32_t id = 0;
    return find_id(name, id) ? entry(id) : nullptr;
}

// A name met is remembered as its id plus one, under the table's
// generation; a name never met as zero, under the table's changes. A stamp
// of zero (the clock come round) remembers nothing.
symbol_entry* symbol_table::lookup(item_text name) {
    const auto generation = static_cast<std::uint32_t>(generation_);
    const auto changes = static_cast<std::uint32_t>(changes_);
    std::uint32_t remembered = 0;
    if (generation != 0 && name.recall(generation, remembered) && remembered != 0) {
        return entry(remembered - 1);
    }
    if (changes != 0 && name.recall(changes, remembered) && remembered == 0) return nullptr;
    std::uint32_t id = 0;
    if (!find_id(name.view(), id)) {
        if (changes != 0) name.remember(changes, 0);
        return nullptr;
    }
    if (generation != 0 && id < 0xFFFFFFFFu) name.remember(generation, id + 1);
    return entry(id);
}

symbol_entry* symbol_table::lookup_any_case(std::string_view name) {
    if (!spellings_gathered_) {
        for (std::uint32_t id = 0; id < count_; ++id) {
            const symbol_entry& record = record_of(id);
            if (record.kind != SYMBOL_UNDEFINED) keys_.remember(record.name);
        }
        spellings_gathered_ = true;
    }
    const std::string* spelling = keys_.any_case(name);
    return spelling ? lookup(*spelling) : nullptr;
}

void symbol_table::clear() {
    slots_.clear();
    slots_.shrink_to_fit();
    chunks_.clear();
    count_ = 0;
    names_.clear();
    keys_.clear();
    spellings_gathered_ = false;
    generation_ = changes_ = ++clock_;
}

}  // namespace zedmorph
