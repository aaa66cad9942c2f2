// The source lines as read, kept apart from the items: every line is copied
// into the output as a comment, but a line needs only its text and its
// origin, a small part of an item's record. An item records how many lines
// had been read when it was made (source_item::lines_before), which places
// each line before the first item made after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/source_origin.h"
#include "core/text_arena.h"

namespace zedmorph {

struct source_line {
    item_text text;
    source_origin origin;
};

// Blocks filled up to the room reserved for each and never grown, as the
// item pool's are: a vector of all lines would copy itself and hold twice
// its room at every doubling.
class source_line_table {
public:
    void append(std::string_view text, source_origin origin);
    std::size_t size() const { return size_; }
    const source_line& operator[](std::size_t i) const {
        return blocks_[i / lines_per_block][i % lines_per_block];
    }
    void clear();

private:
    static constexpr std::size_t lines_per_block = 8192;
    std::vector<std::vector<source_line>> blocks_;
    std::size_t size_ = 0;
};

inline source_line_table source_lines;

// Hands out the lines in order, each before the first item made after it
// was read; the writer and the parser listing walk the list with one.
class source_line_cursor {
public:
    // Calls `each(line)` for every line not yet handed out among the first
    // `lines_before` (an item's count).
    template <typename Each>
    void up_to(std::size_t lines_before, Each&& each) {
        for (; next_ < lines_before; ++next_) each(source_lines[next_]);
    }
    // Calls `each(line)` for the lines after the last item.
    template <typename Each>
    void rest(Each&& each) {
        for (; next_ < source_lines.size(); ++next_) each(source_lines[next_]);
    }

private:
    std::size_t next_ = 0;
};

}  // namespace zedmorph
