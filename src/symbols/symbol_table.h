// The table of every name a program can use: labels, equates and the
// predefined system-call names. Names are looked up exactly as written
// (letter case counts).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/item_list.h"
#include "core/text_map.h"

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

// Entries stay where they are made (the map's nodes do not move), so that
// the program list and the translator may keep pointers to them.
class symbol_table {
public:
    // Adds an entry; a later insertion of the same name replaces its fields.
    symbol_entry* insert(int kind, std::string_view name, std::string_view value,
                         source_item* item);
    symbol_entry* lookup(std::string_view name);
    void clear() {
        entries_.clear();
        ++changes_;
    }
    // Moves on with every insertion and clearing, and never goes back: what
    // is worked out from the table holds while this stays the same.
    std::uint64_t changes() const { return changes_; }

private:
    text_map<symbol_entry> entries_;
    std::uint64_t changes_ = 0;
};

inline symbol_table symbols;

inline symbol_entry* find_symbol(std::string_view name) { return symbols.lookup(name); }

}  // namespace zedmorph
