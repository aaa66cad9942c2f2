#include "symbols/definitions.h"

#include "core/blanks.h"
#include "core/location_counter.h"
#include "core/nocase.h"
#include "core/options.h"

namespace zedmorph {

namespace {

struct system_call {
    const char* name;
    const char* number;
};

constexpr system_call system_calls[] = {
    {"CLEARLCD", "0002"},   {"OTH_PAUSE", "0003"}, {"TX_CHARPUT", "0004"},
    {"D_ZT_STR", "0005"},   {"GET_KEY", "0006"},   {"FIND_PIXEL", "0009"},
    {"LD_HL_MHL", "000A"},  {"D_LM_STR", "000B"},  {"M_CHARPUT", "000C"},
    {"D_ZM_STR", "000E"},   {"UNPACK_HL", "000F"}, {"CP_HL_DE", "0010"},
    {"D_HL_DECI", "0011"},  {"OTH_EXIT", "0012"},  {"OTH_ARROW", "0013"},
    {"OTH_CLEAR", "0014"},  {"UNPACK_HL+2", "0015"},
    // The shell header's other calls, numbered after the first seventeen.
    {"TR_CHARPUT", "0016"}, {"D_LT_STR", "0017"},  {"GET_T_CUR", "0018"},
    {"SCROLL_UP", "0019"},  {"CLEARTEXT", "001A"}, {"BUSY_ON", "001B"},
    {"BUSY_OFF", "001C"},   {"STORE_KEY", "001D"},
};

}  // namespace

void init_symbols() {
    symbols.fold_case_of_names(options.nocase != 0);
    const char* library = options.turbo ? "ti85lib3@" : "ti85lib2@";
    for (const system_call& call : system_calls) {
        define_symbol(SYMBOL_SYSTEM_CALL, call.name, std::string(library) + call.number, nullptr);
    }
}

void define_symbol(int kind, std::string_view name, std::string_view value, source_item* item) {
    if (find_symbol(name)) return;
    if (options.zkart3dhack != HACK_OFF && equals_nocase(name, "marker")) {
        // "marker" becomes the byte after a label "marker2" standing in its place.
        item_remove(item_list.tail);
        source_item* marker2 = define_label("marker2");
        symbols.insert(kind, "marker", "marker2+1", item ? marker2 : nullptr);
        item_append(ITEM_EQUATE, "marker", "marker2+1", "");
        return;
    }
    symbols.insert(kind, name, value, item);
}

source_item* define_label(std::string name) {
    if (!name.empty() && name.back() == ':') name.pop_back();
    source_item* item = item_append(ITEM_LABEL, name);
    define_symbol(SYMBOL_LABEL, name, "RA_" + name, item);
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
