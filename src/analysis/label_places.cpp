#include "analysis/label_places.h"

#include "symbols/symbol_table.h"

namespace zedmorph {

label_places::label_places() : places_(symbols.size(), unplaced) {}

// The label's text keeps its id from its definition.
void label_places::place(const source_item& label, std::uint32_t at) {
    std::uint32_t id = 0;
    if (!symbols.defined_id(label.text, id)) return;
    if (places_[id] == unplaced) places_[id] = at;
}

// A name can stand for another label's item (zkart3dhack's marker), and
// then stands where that label does.
std::uint32_t label_places::of(std::uint32_t id) const {
    if (id >= places_.size()) return nowhere;
    if (places_[id] != unplaced) return places_[id];
    const source_item* item = symbols.kind_of(id) == SYMBOL_LABEL ? symbols.item_of(id) : nullptr;
    std::uint32_t own = 0;
    if (!item || !symbols.defined_id(item->text, own) || own == id) return nowhere;
    return places_[own] == unplaced ? nowhere : places_[own];
}

}  // namespace zedmorph
