#include "parser/name_case.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/item_list.h"
#include "core/nocase.h"
#include "core/options.h"
#include "core/output.h"
#include "core/source_origin.h"
#include "parser/name_scan.h"
#include "symbols/macros.h"
#include "symbols/symbol_table.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

void warn_case_mismatch(std::string_view used, std::string_view defined) {
    const std::string u(used);
    const std::string d(defined);
    warn("******** WARNING: Undefined name %s differs only in case from %s "
         "(the option nocase matches them)\n",
         u.c_str(), d.c_str());
}

// A name defined nowhere would first be met by the linker, in a file the
// user never saw; the place of its use is named here.
// The debug listing shows what was read, not what an assembler will meet.
void warn_undefined(std::string_view used) {
    if (options.mode == MODE_DEBUG) return;
    const std::string u(used);
    warn("******** WARNING: Undefined name %s\n", u.c_str());
}

// Every name an operand or data text holds is resolved here, once. A text
// that is one name keeps what the table found for it, as a jump target's
// does; a name among other characters (`name+1`, `(name)`) is interned, and
// a text with one such name keeps its id apart, so that the passes and the
// evaluator after the reading find the name without the table's hash.
struct names_met {
    std::size_t count = 0;
    std::uint32_t id = 0;   // of the last name met, when interned
    bool interned = false;  // the last name met is interned: not the whole text, no register
};

// A register or condition is no name of the table, and is not looked up.
bool meet_register(std::string_view name, names_met& met) {
    if (!is_register_or_condition(name)) return false;
    ++met.count;
    met.interned = false;
    return true;
}

// The record of the name at `start`, if defined.
const symbol_entry* meet_name(item_text text, std::size_t start, std::size_t length,
                              names_met& met) {
    ++met.count;
    met.interned = length != text.size();
    if (!met.interned) return symbols.lookup(text);
    met.id = symbols.intern(text.substr(start, length));
    return symbols.entry(met.id);
}

void keep_sole_name(item_text text, const names_met& met) {
    if (met.count == 1 && met.interned) symbols.remember_sole_name(text, met.id);
}

// Under nocase: `text` with each name in the spelling of its definition.
void respell_names(item_text& text) {
    std::string out;
    std::size_t copied = 0;
    names_met met;
    for_each_name(text, [&](std::size_t start, std::size_t length) {
        const std::string_view name = std::string_view(text).substr(start, length);
        if (meet_register(name, met)) return;
        const symbol_entry* entry = meet_name(text, start, length, met);
        if (!entry) {
            warn_undefined(name);
            return;
        }
        if (entry->name == name) return;
        out.append(text.substr(copied, start - copied));
        out.append(entry->name);
        copied = start + length;
    });
    if (copied != 0) {
        out.append(text.substr(copied));
        text = item_texts.store(out);
    }
    // The name keeps its id in its new spelling.
    keep_sole_name(text, met);
}

void warn_other_case(item_text text) {
    names_met met;
    for_each_name(text, [&](std::size_t start, std::size_t length) {
        const std::string_view name = text.substr(start, length);
        if (meet_register(name, met)) return;
        if (meet_name(text, start, length, met)) return;
        if (const symbol_entry* defined = symbols.lookup_any_case(name)) {
            warn_case_mismatch(name, defined->name);
        } else {
            warn_undefined(name);
        }
    });
    keep_sole_name(text, met);
}

}  // namespace

void check_name_case() {
    for (source_item* item = item_list.head; item; item = item->next) {
        item_text* texts[2] = {nullptr, nullptr};
        switch (item->kind) {
        case ITEM_INSTRUCTION:
            texts[0] = &item->operand1;
            texts[1] = &item->operand2;
            break;
        case ITEM_DB_VALUE:
        case ITEM_DW_VALUE:
            texts[0] = &item->text;
            break;
        case ITEM_EQUATE:
            texts[0] = &item->operand1;
            break;
        default:
            continue;
        }
        current_origin = item->origin;
        for (item_text* text : texts) {
            if (!text) continue;
            if (options.nocase) {
                respell_names(*text);
            } else {
                warn_other_case(*text);
            }
        }
    }
    current_origin = source_origin{};
}

void check_macro_name_case(std::string_view word) {
    if (options.nocase) return;
    const std::string_view name = word.substr(0, word.find('('));
    if (name.empty()) return;
    if (const macro_definition* macro = macros.lookup_any_case(name)) {
        warn_case_mismatch(name, macro->name);
    }
}

}  // namespace zedmorph
