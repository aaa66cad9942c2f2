/*
 * Numbers items by their place in the pool. The constructor records each non-empty block's
 * address, size and first number in pool order, then sorts by address so number_of can
 * binary-search for an item's block.
 */
#include "core/item_numbers.h"

#include <algorithm>

namespace zedmorph {

item_numbers::item_numbers() {
    std::size_t first = 0;
    for (const auto& block : item_list.pool) {
        if (!block.empty()) blocks_.push_back({reinterpret_cast<std::uintptr_t>(block.data()), block.size(), first});
        first += block.size();
    }
    count_ = first;
    std::sort(blocks_.begin(), blocks_.end(),
              [](const block_place& a, const block_place& b) { return a.start < b.start; });
}

std::size_t item_numbers::number_of(const source_item* item) const {
    const auto address = reinterpret_cast<std::uintptr_t>(item);
    const auto after = std::upper_bound(
        blocks_.begin(), blocks_.end(), address,
        [](std::uintptr_t a, const block_place& b) { return a < b.start; });
    if (after == blocks_.begin()) return count_;
    const block_place& block = *(after - 1);
    // For example, the third item of a block whose first number is 4096 gets 4098.
    const std::size_t place = (address - block.start) / sizeof(source_item);
    return place < block.size ? block.first + place : count_;
}

}  // namespace zedmorph
