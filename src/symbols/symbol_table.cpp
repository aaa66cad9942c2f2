#include "symbols/symbol_table.h"

#include <cstring>
#include <functional>
#include <type_traits>

namespace zedmorph {

namespace {

constexpr std::size_t packed_length = sizeof(std::uint64_t);
constexpr std::uint32_t length_bits = 0xF;
static_assert(sizeof(item_text) == sizeof(std::uint64_t) && std::is_trivially_copyable_v<item_text>);

// A key's first slot follows from its tag alone, so that the slots can be
// moved to a larger table without reading a key again.
std::size_t home_of(std::uint32_t tag, std::size_t mask) {
    return static_cast<std::size_t>((std::uint64_t{tag >> 4} * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

symbol_table::probe::probe(std::string_view text)
    : key(text) {
    const std::uint64_t hash = std::hash<std::string_view>{}(text);
    const std::size_t length = text.size() < length_bits ? text.size() : length_bits;
    tag = (static_cast<std::uint32_t>(hash >> 32) & ~length_bits) | static_cast<std::uint32_t>(length);
    if (!text.empty() && text.size() <= packed_length) std::memcpy(&packed, text.data(), text.size());
}

symbol_table::slot symbol_table::slot_for(const probe& wanted, std::uint32_t id) const {
    slot made{wanted.tag, id + 1, wanted.packed};
    if (wanted.key.size() > packed_length) {
        const item_text key = chunks_[id >> chunk_bits][id & (chunk_size - 1)].key;
        std::memcpy(&made.key, &key, sizeof key);
    }
    return made;
}

// The tag holds the length up to 15, so that a short key whose tag matches
// is as long as the one sought; a longer one is compared in the arena.
symbol_table::slot& symbol_table::slot_of(const probe& wanted) {
    const std::size_t mask = slots_.size() - 1;
    const bool is_packed = wanted.key.size() <= packed_length;
    for (std::size_t i = home_of(wanted.tag, mask);; i = (i + 1) & mask) {
        slot& place = slots_[i];
        if (place.id_plus_one == 0) return place;
        if (place.tag != wanted.tag) continue;
        if (is_packed) {
            if (place.key == wanted.packed) return place;
            continue;
        }
        item_text key;
        std::memcpy(static_cast<void*>(&key), &place.key, sizeof key);
        if (key == wanted.key) return place;
    }
}

bool symbol_table::find_id(std::string_view name, std::uint32_t& id) {
    settle();
    if (slots_.empty()) return false;
    const slot& place = slot_of(probe(keys_.key_of(name)));
    if (place.id_plus_one == 0) return false;
    id = place.id_plus_one - 1;
    return true;
}

// At most half the slots are taken, so that a search ends soon at an empty
// one. The keys differ, so each slot moves to the first free one from its
// home, without comparing keys.
void symbol_table::grow_slots() {
    std::vector<slot> taken(slots_.empty() ? 64 : slots_.size() * 2);
    taken.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const slot& place : taken) {
        if (place.id_plus_one == 0) continue;
        std::size_t i = home_of(place.tag, mask);
        while (slots_[i].id_plus_one != 0) i = (i + 1) & mask;
        slots_[i] = place;
    }
}

std::uint32_t symbol_table::intern(std::string_view name) {
    return intern(probe(keys_.key_of(name)));
}

std::uint32_t symbol_table::intern(const probe& wanted) {
    settle();
    if (!slots_.empty()) {
        const slot& place = slot_of(wanted);
        if (place.id_plus_one != 0) return place.id_plus_one - 1;
    }
    if (2 * (static_cast<std::size_t>(count_) + 1) > slots_.size()) grow_slots();
    if ((count_ & (chunk_size - 1)) == 0) {
        chunks_.push_back(std::make_unique<symbol_entry[]>(chunk_size));
    }
    const std::uint32_t id = count_++;
    symbol_entry& record = record_of(id);
    record.id = id;
    record.key = names_.append(wanted.key);
    record.name = record.key;
    kinds_.push_back(SYMBOL_UNDEFINED);
    items_.push_back(nullptr);
    slot_of(wanted) = slot_for(wanted, id);
    return id;
}

// As defined_id reads it.
void symbol_table::remember_id(item_text name, std::uint32_t id) const {
    const auto generation = static_cast<std::uint32_t>(generation_);
    if (generation != 0 && id < 0xFFFFFFFFu) name.remember(generation, id + 1);
}

std::uint32_t symbol_table::intern(item_text name) {
    const std::uint32_t id = intern(name.view());
    remember_id(name, id);
    return id;
}

void symbol_table::intern_all(std::span<const item_text> names) {
    std::vector<std::uint32_t> ids(names.size());
    intern_each(names, ids.data());
}

void symbol_table::intern_each(std::span<const item_text> names, std::uint32_t* ids) {
    settle();
    // A folded key lives in a buffer that the next name reuses.
    if (keys_.folds_case() || slots_.empty()) {
        for (std::size_t i = 0; i < names.size(); ++i) ids[i] = intern(names[i]);
        return;
    }
    std::vector<probe> wanted;
    wanted.reserve(names.size());
    const std::size_t mask = slots_.size() - 1;
    for (const item_text name : names) {
        const probe& made = wanted.emplace_back(name.view());
        __builtin_prefetch(&slots_[home_of(made.tag, mask)]);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        ids[i] = intern(wanted[i]);
        remember_id(names[i], ids[i]);
    }
}

void symbol_table::define_soon(int kind, item_text name, std::string value, source_item* item) {
    waiting_.push_back({kind, name, std::move(value), item});
    if (waiting_.size() >= most_waiting) define_waiting();
}

// The records of the names met first in the program's uses lie anywhere,
// and are asked for together too.
void symbol_table::define_waiting() {
    std::vector<waiting_definition> batch;
    batch.swap(waiting_);
    std::vector<item_text> names;
    names.reserve(batch.size());
    for (const waiting_definition& waiting : batch) names.push_back(waiting.name);
    std::vector<std::uint32_t> ids(batch.size());
    intern_each(names, ids.data());
    for (const std::uint32_t id : ids) {
        __builtin_prefetch(&record_of(id));
        __builtin_prefetch(&kinds_[id]);
        __builtin_prefetch(&items_[id]);
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (kinds_[ids[i]] != SYMBOL_UNDEFINED) continue;
        const waiting_definition& waiting = batch[i];
        define(ids[i], waiting.kind, waiting.name, waiting.value, waiting.item);
    }
    // The room is kept for the next ones.
    batch.clear();
    if (waiting_.empty()) waiting_.swap(batch);
}

symbol_entry* symbol_table::define(std::uint32_t id, int kind, std::string_view name,
                                   std::string_view value, source_item* item) {
    settle();
    changes_ = ++clock_;
    if (spellings_gathered_) keys_.remember(name);
    symbol_entry& entry = record_of(id);
    // A name used before its definition takes the spelling of the
    // definition; only a folded key may be spelled otherwise, and the
    // spelling kept, far off in a large program, is read only then.
    if (kinds_[id] == SYMBOL_UNDEFINED && keys_.folds_case() && entry.name != name) {
        entry.name = names_.append(name);
    }
    entry.kind = static_cast<std::int8_t>(kind);
    entry.value = value;
    entry.item = item;
    kinds_[id] = entry.kind;
    items_[id] = item;
    return &entry;
}

symbol_entry* symbol_table::lookup(std::string_view name) {
    std::uint32_t id = 0;
    return find_id(name, id) ? entry(id) : nullptr;
}

// A name met is remembered as its id plus one, under the table's
// generation; a name never met as zero, under the table's changes. A stamp
// of zero (the clock come round) remembers nothing.
bool symbol_table::defined_id(item_text name, std::uint32_t& id) {
    settle();
    const auto generation = static_cast<std::uint32_t>(generation_);
    const auto changes = static_cast<std::uint32_t>(changes_);
    std::uint32_t remembered = 0;
    if (generation != 0 && name.recall(generation, remembered) && remembered != 0) {
        id = remembered - 1;
        return kinds_[id] != SYMBOL_UNDEFINED;
    }
    if (changes != 0 && name.recall(changes, remembered) && remembered == 0) return false;
    if (!find_id(name.view(), id)) {
        if (changes != 0) name.remember(changes, 0);
        return false;
    }
    remember_id(name, id);
    return kinds_[id] != SYMBOL_UNDEFINED;
}

symbol_entry* symbol_table::lookup(item_text name) {
    std::uint32_t id = 0;
    return defined_id(name, id) ? &record_of(id) : nullptr;
}

symbol_entry* symbol_table::lookup_any_case(std::string_view name) {
    settle();
    if (!spellings_gathered_) {
        for (std::uint32_t id = 0; id < count_; ++id) {
            const symbol_entry& record = record_of(id);
            if (kinds_[id] != SYMBOL_UNDEFINED) keys_.remember(record.name);
        }
        spellings_gathered_ = true;
    }
    const std::string* spelling = keys_.any_case(name);
    return spelling ? lookup(*spelling) : nullptr;
}

void symbol_table::clear() {
    waiting_.clear();
    slots_.clear();
    slots_.shrink_to_fit();
    chunks_.clear();
    kinds_.clear();
    kinds_.shrink_to_fit();
    items_.clear();
    items_.shrink_to_fit();
    count_ = 0;
    names_.clear();
    keys_.clear();
    spellings_gathered_ = false;
    generation_ = changes_ = ++clock_;
    sole_name_stamp_ = static_cast<std::uint32_t>(++clock_);
}

}  // namespace zedmorph
