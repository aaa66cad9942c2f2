// The table of every name a program can use: labels, equates and the
// predefined system-call names. Names are looked up exactly as written
// (letter case counts), or, under the option nocase, regardless of case.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/item_list.h"

namespace zedmorph {

enum symbol_kind : int {
    SYMBOL_EQUATE = 0,       // value: the expression text after "="
    SYMBOL_SYSTEM_CALL = 1,  // value: the support-library entry name
    SYMBOL_LABEL = 2,        // value: "RA_" and the label's name
};

struct symbol_entry {
    int kind = SYMBOL_EQUATE;
    std::string name;
    std::string value;
    source_item* item = nullptr;  // a label's ITEM_LABEL item; not owned
};

// Every label is defined once and looked up from most jumps, so a program
// of 10^5 lines asks the table a few hundred thousand times. The entries
// stay where they are made (a deque); the index is open-addressed, holding
// each name's hash next to its entry, so that a lookup reads one slot on
// most misses and one slot and the entry on a hit.
class symbol_table {
public:
    // Adds an entry; a later insertion of the same name hides the earlier one.
    symbol_entry* insert(int kind, std::string_view name, std::string_view value,
                         source_item* item);
    symbol_entry* lookup(std::string_view name);
    // Empties the table; names then match regardless of case when `fold`.
    void clear(bool fold = false);
    // Every entry, in the order of definition.
    const std::deque<symbol_entry>& entries() const { return entries_; }

private:
    struct slot {
        std::size_t hash = 0;
        symbol_entry* entry = nullptr;  // none: the slot is free
    };

    slot* find_slot(std::string_view name, std::size_t hash);
    void grow();
    std::size_t hash_of(std::string_view name) const;
    bool same_name(std::string_view a, std::string_view b) const;

    std::deque<symbol_entry> entries_;
    std::vector<slot> slots_;  // a power of two in size, at most half full
    bool fold_ = false;
};

inline symbol_table symbols;

inline symbol_entry* find_symbol(std::string_view name) { return symbols.lookup(name); }

}  // namespace zedmorph
