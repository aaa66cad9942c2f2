#include "symbols/definitions.h"

#include "core/blanks.h"
#include "core/location_counter.h"
#include "core/nocase.h"
#include "core/options.h"
// Plain macro data, shared with the runtime that the output is linked with.
#include "../../runtime/model/ti85_system_calls.h"

namespace zedmorph {

namespace {

struct system_call {
    std::string_view name;
    std::string_view number;  // the library entry's four hexadecimal digits
};

// The runtime's one list of the calls: their names here, the library's
// entries and the model's calls are all made from it. The number is taken
// as written there, past its "0x".
constexpr system_call system_calls[] = {
#define ZEDMORPH_SYSTEM_CALL(name, call, entry) {name, std::string_view(#entry).substr(2)},
    TI85_SYSTEM_CALLS(ZEDMORPH_SYSTEM_CALL)
#undef ZEDMORPH_SYSTEM_CALL
};

}  // namespace

void init_symbols() {
    symbols.fold_case_of_names(options.nocase != 0);
    const char* library = options.turbo ? "ti85lib3@" : "ti85lib2@";
    for (const system_call& call : system_calls) {
        define_symbol(SYMBOL_SYSTEM_CALL, call.name, std::string(library).append(call.number), nullptr);
    }
}

namespace {

// The name is searched for once, defined or not: `id` is its own.
void define_interned(std::uint32_t id, int kind, std::string_view name, std::string_view value,
                     source_item* item) {
    if (symbols.entry(id)) return;
    if (options.zkart3dhack != HACK_OFF && equals_nocase(name, "marker")) {
        // "marker" becomes the byte after a label "marker2" standing in its place.
        item_remove(item_list.tail);
        source_item* marker2 = define_label("marker2");
        symbols.insert(kind, "marker", "marker2+1", item ? marker2 : nullptr);
        item_append(ITEM_EQUATE, "marker", "marker2+1", "");
        return;
    }
    symbols.define(id, kind, name, value, item);
}

}  // namespace

void define_symbol(int kind, std::string_view name, std::string_view value, source_item* item) {
    define_interned(symbols.intern(name), kind, name, value, item);
}

source_item* define_label(std::string name) {
    if (!name.empty() && name.back() == ':') name.pop_back();
    source_item* item = item_append(ITEM_LABEL, name);
    // The label's text keeps its id, for the passes that place labels. The
    // lookups of many labels go to memory together, except where
    // zkart3dhack takes "marker" over as it is defined.
    if (options.zkart3dhack != HACK_OFF) {
        define_interned(symbols.intern(item->text), SYMBOL_LABEL, name, "RA_" + name, item);
    } else {
        symbols.define_soon(SYMBOL_LABEL, item->text, "RA_" + name, item);
    }
    return item;
}

void define_equate(std::string_view name, std::string_view text) {
    std::string value(text.substr(1));
    if (value.empty()) return;
    // An equate on the current location is anchored to a label of its own;
    // `$ + 1` is as location-relative as `$+1`.
    std::string packed = value;
    remove_blanks(packed);
    if (names_location_counter(packed)) {
        std::string label = "__pcrl_" + std::to_string(pcrl_label_counter++);
        define_label(label);
        value = label + packed.substr(1);
    }
    item_append(ITEM_EQUATE, name, value, "");
    define_symbol(SYMBOL_EQUATE, name, value, nullptr);
}

}  // namespace zedmorph
