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

#include "core/char_blocks.h"
#include "core/source_origin.h"

namespace zedmorph {

struct source_line {
    const char* text;  // ends with a NUL, the first in it (a line holds none)
    source_origin origin;
};

// A line costs the table a pointer and its characters with a NUL: the
// pointers stand in blocks filled up to the room reserved for each and never
// grown (a vector of all lines would copy itself and hold twice its room at
// every doubling), the characters in char_blocks, and the origins as runs,
// since the lines of a file follow each other one by one.
class source_line_table {
public:
    // Keeps the text up to its first NUL, if any.
    void append(std::string_view text, source_origin origin);
    std::size_t size() const { return size_; }
    source_line operator[](std::size_t i) const;
    void clear();

private:
    static constexpr std::size_t lines_per_block = 8192;
    // From line `first` on, one line after another of the same file.
    struct origin_run {
        std::size_t first;
        source_origin origin;
    };
    const char* store(std::string_view text);
    std::vector<std::vector<const char*>> lines_;
    std::vector<origin_run> runs_;
    char_blocks chars_;
    // Short lines stored lately, by hash: blank lines, returns and the like
    // repeat, and are stored once while they stay here. The hash stands
    // beside each, so that a line that only shares the slot is told apart
    // without reading the older text.
    struct recent_line {
        std::size_t hash = 0;
        const char* text = nullptr;
    };
    std::vector<recent_line> recent_;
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
