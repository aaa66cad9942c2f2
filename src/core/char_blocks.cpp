#include "core/char_blocks.h"

namespace zedmorph {

namespace {

// Large enough that the allocator's own overhead vanishes, small enough that
// a tiny program does not pay for much more than it uses.
constexpr std::size_t block_size = 64 * 1024;

}  // namespace

char* char_blocks::take(std::size_t bytes) {
    if (bytes > block_size / 4) {
        // A long text gets a block of its own, and the current block stays
        // open for the short texts after it.
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(bytes));
        reserved_ += bytes;
        return blocks_.back().get();
    }
    if (bytes > left_) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(block_size));
        reserved_ += block_size;
        free_ = blocks_.back().get();
        left_ = block_size;
    }
    char* start = free_;
    free_ += bytes;
    left_ -= bytes;
    return start;
}

void char_blocks::clear() {
    blocks_.clear();
    free_ = nullptr;
    left_ = 0;
    reserved_ = 0;
}

}  // namespace zedmorph
