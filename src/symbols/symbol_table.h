// The table of every name a program can use: labels, equates and the
// predefined system-call names. Names are looked up exactly as written
// (letter case counts), or, under the option nocase, regardless of case.
//
// Each name has an id, a dense index into the table's records, given the
// first time the name is met, defined or not: an item keeps the id of the
// name it uses, and the passes read the record by index instead of hashing
// the text again.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/item_list.h"
#include "core/text_arena.h"
#include "symbols/name_keys.h"

namespace zedmorph {

enum symbol_kind : std::int8_t {
    SYMBOL_UNDEFINED = -1,   // met in a use, not (yet) defined
    SYMBOL_EQUATE = 0,       // value: the expression text after "="
    SYMBOL_SYSTEM_CALL = 1,  // value: the support-library entry name
    SYMBOL_LABEL = 2,        // value: "RA_" and the label's name
};

// The key is the name as written, or folded under nocase, when the name is
// the spelling first defined; both live in the table's own arena.
struct symbol_entry {
    item_text key;
    item_text name;
    std::string value;
    source_item* item = nullptr;  // a label's ITEM_LABEL item; not owned
    std::uint32_t id = 0;         // its place among the table's records
    std::int8_t kind = SYMBOL_UNDEFINED;
};

// Records stay where they are made, so that the program list and the
// translator may keep pointers to them. The index from names to ids is one
// flat array of slots (open addressing), so that finding a name costs a
// slot and its key rather than a chain of separately allocated nodes.
//
// A definition may wait (define_soon), so that the lookups of many go to
// memory together; every other call makes the definitions waiting first,
// so that what the table answers is as if each had been made at once.
class symbol_table {
public:
    symbol_table()
        : generation_(++clock_), changes_(generation_),
          sole_name_stamp_(static_cast<std::uint32_t>(++clock_)) {}

    // The id of `name`; a name not met before gets an undefined record.
    std::uint32_t intern(std::string_view name);
    // The same for a text of the program, which remembers the id.
    std::uint32_t intern(item_text name);
    // Interns each of `names` in order, as intern(item_text) does. In a
    // large program one lookup waits for memory, as names lie anywhere in
    // the slots: here the slots of all of them are asked for at once.
    void intern_all(std::span<const item_text> names);
    // Defines the name of a text of the program, unless it is defined
    // already; made later, with the definitions that follow it, and in any
    // case before the table answers anything. The text keeps the id.
    void define_soon(int kind, item_text name, std::string value, source_item* item);
    // The record of an id, when its name is defined.
    symbol_entry* entry(std::uint32_t id) {
        settle();
        return kinds_[id] == SYMBOL_UNDEFINED ? nullptr : &record_of(id);
    }
    // The id of a defined name, remembered with its text as `lookup` does.
    bool defined_id(item_text name, std::uint32_t& id);
    bool defined_id(std::string_view name, std::uint32_t& id) {
        return find_id(name, id) && kinds_[id] != SYMBOL_UNDEFINED;
    }
    // What the passes that follow control ask of a name, kept by id apart
    // from the records: a few bytes a name instead of a cache line, so that
    // a pass over a program with many labels finds them in the cache.
    int kind_of(std::uint32_t id) {
        settle();
        return kinds_[id];
    }
    // The number of ids given: each id is below it.
    std::uint32_t size() {
        settle();
        return count_;
    }
    source_item* item_of(std::uint32_t id) {
        settle();
        return items_[id];
    }
    // Defines a name; a later insertion of the same name replaces its fields.
    symbol_entry* insert(int kind, std::string_view name, std::string_view value,
                         source_item* item) {
        return define(intern(name), kind, name, value, item);
    }
    // The same for the name of an id, written `name`.
    symbol_entry* define(std::uint32_t id, int kind, std::string_view name,
                         std::string_view value, source_item* item);
    symbol_entry* lookup(std::string_view name);
    // The same, for a text of the program: the id found is remembered with
    // the text until the table is cleared (what is not found, until the
    // table changes), so that the passes that meet a name do not search the
    // table again.
    symbol_entry* lookup(item_text name);
    // A text of the program that holds one name among other characters
    // (`name+1`, `(name)`) keeps that name's id, under a stamp of its own:
    // what it keeps never reads as the id of a plain name's text, and no
    // text grows for it. Until the table is cleared.
    void remember_sole_name(item_text text, std::uint32_t id) const {
        if (sole_name_stamp_ != 0 && id < 0xFFFFFFFFu) text.remember(sole_name_stamp_, id + 1);
    }
    bool sole_name_id(item_text text, std::uint32_t& id) const {
        std::uint32_t remembered = 0;
        if (sole_name_stamp_ == 0 || !text.recall(sole_name_stamp_, remembered)) return false;
        if (remembered == 0) return false;
        id = remembered - 1;
        return true;
    }
    // An entry whose name differs from `name` in case at most, if any. The
    // spellings are gathered at the first call, so that the many insertions
    // of the parse do not pay for them.
    symbol_entry* lookup_any_case(std::string_view name);
    void clear();
    // From now on names match regardless of case; set while the table is
    // empty.
    void fold_case_of_names(bool fold) { keys_.fold_case(fold); }
    // Moves on with every definition and clearing, and never goes back: what
    // is worked out from the table holds while this stays the same.
    std::uint64_t changes() {
        settle();
        return changes_;
    }

private:
    // A slot holds an id plus one (zero: empty), a tag, which settles most
    // mismatches, and the key itself: a key of up to 8 characters packed in
    // the slot, a longer one as a pointer to its characters in the arena.
    // Finding a short name reads the slot alone, neither the record nor the
    // text, which on a large program lie anywhere in memory.
    struct slot {
        std::uint32_t tag = 0;  // the high half of the key's hash, its length in the low 4 bits
        std::uint32_t id_plus_one = 0;
        std::uint64_t key = 0;
    };
    // What a search compares each slot with.
    struct probe {
        std::string_view key;
        std::uint32_t tag = 0;
        std::uint64_t packed = 0;
        explicit probe(std::string_view text);
    };
    // The records in chunks that are filled and never moved: one index
    // into a short list of chunks, where a deque would read a long map of
    // small blocks first.
    static constexpr unsigned chunk_bits = 10;
    static constexpr std::uint32_t chunk_size = 1u << chunk_bits;
    symbol_entry& record_of(std::uint32_t id) {
        return chunks_[id >> chunk_bits][id & (chunk_size - 1)];
    }
    // The slot of `key`, or the empty slot where it would go.
    slot& slot_of(const probe& wanted);
    // A slot for the record of `id`, which keeps its key.
    slot slot_for(const probe& wanted, std::uint32_t id) const;
    std::uint32_t intern(const probe& wanted);
    // Interns each of `names` in order into `ids`, the slots of all asked
    // for first.
    void intern_each(std::span<const item_text> names, std::uint32_t* ids);
    // Makes the definitions waiting, if any.
    void settle() {
        if (!waiting_.empty()) define_waiting();
    }
    void define_waiting();
    // Lets a text of the program keep the id found for it.
    void remember_id(item_text name, std::uint32_t id) const;
    // The id of `name`, if the table has met it.
    bool find_id(std::string_view name, std::uint32_t& id);
    void grow_slots();

    struct waiting_definition {
        int kind;
        item_text name;
        std::string value;
        source_item* item;
    };
    // Definitions waiting, at most this many: enough that their lookups
    // overlap, few enough that their slots stay in the cache until used.
    static constexpr std::size_t most_waiting = 64;
    std::vector<waiting_definition> waiting_;
    std::vector<slot> slots_;
    std::vector<std::unique_ptr<symbol_entry[]>> chunks_;
    // Each record's kind and item, by id.
    std::vector<std::int8_t> kinds_;
    std::vector<source_item*> items_;
    std::uint32_t count_ = 0;
    text_arena names_;
    name_keys keys_;
    bool spellings_gathered_ = false;
    // Moves on with every clearing only: an id stays the name's until then.
    std::uint64_t generation_ = 0;
    std::uint64_t changes_ = 0;
    // Moves on with every clearing: what a longer text keeps of its name.
    std::uint32_t sole_name_stamp_ = 0;
    // One clock for every table, so that no two tables, and no two states of
    // one, stamp what a text remembers alike.
    inline static std::uint64_t clock_ = 0;
};

inline symbol_table symbols;

inline symbol_entry* find_symbol(std::string_view name) { return symbols.lookup(name); }
inline symbol_entry* find_symbol(item_text name) { return symbols.lookup(name); }

}  // namespace zedmorph
