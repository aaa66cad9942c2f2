// A dense number for every item of the list, from where the pool keeps it,
// for a pass that keeps facts per item in a vector: a program of many far
// jumps reads a vector indexed by the number far faster than a map or a
// sorted list keyed by the item's address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/item_list.h"

namespace zedmorph {

// The numbers hold while no item is added to the list.
class item_numbers {
public:
    item_numbers();

    // One more than the largest number.
    std::size_t count() const { return count_; }
    // count() for an item that the pool does not hold, so that a list of
    // count() + 1 entries takes any item.
    std::size_t number_of(const source_item* item) const;

private:
    struct block_place {
        std::uintptr_t start;
        std::size_t size;
        std::size_t first;
    };
    // The pool's blocks by address.
    std::vector<block_place> blocks_;
    std::size_t count_ = 0;
};

}  // namespace zedmorph
