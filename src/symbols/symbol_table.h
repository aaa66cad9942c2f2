// The table of every name a program can use: labels, equates and the
// predefined system-call names. Names are looked up exactly as written
// (letter case counts), or, under the option nocase, regardless of case.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/item_list.h"
#include "core/text_map.h"
#include "symbols/name_keys.h"

namespace zedmorph {

enum symbol_kind : int {
    SYMBOL_EQUATE = 0,       // value: the expression text after "="
    SYMBOL_SYSTEM_CALL = 1,  // value: the support-library entry name
    SYMBOL_LABEL = 2,        // value: "RA_" and the label's name
};

// The name is kept once: it is the table's key, unless names are folded,
// when the table keeps the spelling first written beside its key.
struct symbol_entry {
    int kind = SYMBOL_EQUATE;
    std::uint32_t id = 0;  // its place among the table's entries
    std::string_view name;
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
    // The same, for a text of the program: what is found is remembered with
    // the text until the table changes, so that the many passes that meet a
    // name (a jump target, above all) do not search the table again.
    symbol_entry* lookup(item_text name);
    // An entry whose name differs from `name` in case at most, if any. The
    // spellings are gathered at the first call, so that the many insertions
    // of the parse do not pay for them.
    symbol_entry* lookup_any_case(std::string_view name);
    void clear() {
        entries_.clear();
        by_id_.clear();
        spellings_.clear();
        keys_.clear();
        spellings_gathered_ = false;
        changes_ = ++clock_;
    }
    // From now on names match regardless of case; set while the table is
    // empty.
    void fold_case_of_names(bool fold) { keys_.fold_case(fold); }
    // Moves on with every insertion and clearing, and never goes back: what
    // is worked out from the table holds while this stays the same.
    std::uint64_t changes() const { return changes_; }

private:
    text_map<symbol_entry> entries_;
    std::vector<symbol_entry*> by_id_;
    // Under folding, the names as first written (a deque does not move
    // them as it grows).
    std::deque<std::string> spellings_;
    name_keys keys_;
    bool spellings_gathered_ = false;
    std::uint64_t changes_ = 0;
    // One clock for every table, so that no two tables, and no two states of
    // one, stamp what a text remembers alike.
    inline static std::uint64_t clock_ = 0;
};

inline symbol_table symbols;

inline symbol_entry* find_symbol(std::string_view name) { return symbols.lookup(name); }
inline symbol_entry* find_symbol(item_text name) { return symbols.lookup(name); }

}  // namespace zedmorph
