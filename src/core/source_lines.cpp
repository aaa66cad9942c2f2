/*
 * Stores each line's characters once, sharing short repeats through hash-indexed slots, with the
 * pointers in fixed-size blocks and the origins folded into runs; operator[] rebuilds a line's
 * origin from the run that covers its index.
 */
#include "core/source_lines.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace zedmorph {

namespace {

constexpr std::size_t shared_line_limit = 48;
constexpr std::size_t recent_slots = 1 << 14;

// Whether the NUL-ended stored line is the text, reading no further than
// the text's length and its end.
bool same_line(const char* stored, std::string_view text) {
    if (text.empty()) return stored[0] == '\0';
    // strncmp stops at a NUL in the stored line, so the end check is reached only after a full
    // match, and it rejects a longer stored line.
    return std::strncmp(stored, text.data(), text.size()) == 0 && stored[text.size()] == '\0';
}

}  // namespace

const char* source_line_table::store(std::string_view text) {
    char* start = chars_.take(text.size() + 1);
    if (!text.empty()) std::memcpy(start, text.data(), text.size());
    start[text.size()] = '\0';
    return start;
}

void source_line_table::append(std::string_view text, source_origin origin) {
    text = text.substr(0, text.find('\0'));
    const char* chars;
    if (text.size() > shared_line_limit) {
        chars = store(text);
    } else {
        if (recent_.empty()) recent_.resize(recent_slots);
        const std::size_t hash = std::hash<std::string_view>{}(text);
        recent_line& slot = recent_[hash & (recent_slots - 1)];
        if (!slot.text || slot.hash != hash || !same_line(slot.text, text)) {
            slot = {hash, store(text)};
        }
        chars = slot.text;
    }
    // A full block is never grown, and a new one is reserved instead: line index 8193 goes to
    // block 1, slot 1.
    if (lines_.empty() || lines_.back().size() == lines_.back().capacity()) {
        lines_.emplace_back().reserve(lines_per_block);
    }
    lines_.back().push_back(chars);
    const bool follows = !runs_.empty() && runs_.back().origin.file == origin.file &&
                         runs_.back().origin.line + (size_ - runs_.back().first) == origin.line;
    if (!follows) runs_.push_back({size_, origin});
    ++size_;
}

source_line source_line_table::operator[](std::size_t i) const {
    // The run just before the first one that starts after i covers i; i must be below size().
    const auto after = std::upper_bound(
        runs_.begin(), runs_.end(), i,
        [](std::size_t index, const origin_run& run) { return index < run.first; });
    const origin_run& run = *(after - 1);
    source_origin origin = run.origin;
    origin.line += static_cast<std::uint32_t>(i - run.first);
    return {lines_[i / lines_per_block][i % lines_per_block], origin};
}

void source_line_table::clear() {
    lines_.clear();
    runs_.clear();
    chars_.clear();
    recent_.clear();
    // shrink_to_fit gives back the slot table's memory, which append allocates again when it is
    // needed.
    recent_.shrink_to_fit();
    size_ = 0;
}

}  // namespace zedmorph
