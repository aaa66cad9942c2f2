// Where each label of the program stands among its instructions, by the
// label's symbol id: a pass that follows jumps finds a target's place in
// one flat list, without reaching the label's item or record, which in a
// large program lie anywhere in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_list.h"

namespace zedmorph {

class label_places {
public:
    static constexpr std::uint32_t nowhere = ~std::uint32_t{0};

    label_places();
    // Places a label item of the list, met in list order: a name defined
    // twice stands where it was first defined.
    void place(const source_item& label, std::uint32_t at);
    // The place of the label with symbol id `id`, or nowhere.
    std::uint32_t of(std::uint32_t id) const;

private:
    static constexpr std::uint32_t unplaced = nowhere - 1;
    std::vector<std::uint32_t> places_;
};

}  // namespace zedmorph
