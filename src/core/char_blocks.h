// Room for many short texts of a run, taken from large blocks that are
// filled and never moved, so that a text stays where it is put until the
// run's reset clears them all; the item texts' arena and the source lines
// keep their characters here.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace zedmorph {

class char_blocks {
public:
    // `bytes` of room, not yet written.
    char* take(std::size_t bytes);
    void clear();
    // The bytes held by the blocks, for the benchmark's accounting.
    std::size_t reserved() const { return reserved_; }

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    std::size_t left_ = 0;
    std::size_t reserved_ = 0;
};

}  // namespace zedmorph
