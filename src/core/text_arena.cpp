/*
 * Lays out each text as a zeroed memo pair, an optional size_t length, a 32-bit length, the
 * characters and a NUL, then returns a pointer to the characters. store returns the shared empty
 * record for an empty text and shares short repeats through hash-indexed slots; append always
 * copies.
 */
#include "core/text_arena.h"

#include <functional>

namespace zedmorph {

namespace {

// Longer texts seldom repeat; the slots cost 16 bytes each.
constexpr std::size_t shared_text_limit = 48;
constexpr std::size_t recent_slots = 1 << 14;

}  // namespace

item_text text_arena::place(char* start, std::string_view text, bool is_long) {
    // No stamp is zero, so a fresh text remembers nothing.
    const std::uint32_t memo[2] = {0, 0};
    std::memcpy(start, memo, sizeof memo);
    start += sizeof memo;
    // At long_mark characters or more, the size_t holds the length and the 32-bit field holds
    // long_mark, which item_text::size checks first.
    if (is_long) {
        const std::size_t length = text.size();
        std::memcpy(start, &length, sizeof length);
        start += sizeof length;
    }
    const std::uint32_t short_length =
        is_long ? item_text::long_mark : static_cast<std::uint32_t>(text.size());
    std::memcpy(start, &short_length, sizeof short_length);
    start += sizeof short_length;
    if (!text.empty()) std::memcpy(start, text.data(), text.size());
    start[text.size()] = '\0';
    return item_text{start};
}

item_text text_arena::store(std::string_view text) {
    if (text.empty()) return item_text{};
    if (text.size() > shared_text_limit) return append(text);
    if (recent_.empty()) recent_.resize(recent_slots);
    const std::size_t hash = std::hash<std::string_view>{}(text);
    recent_text& slot = recent_[hash & (recent_slots - 1)];
    // A miss overwrites the slot; the older copy stays in the arena but is no longer shared.
    if (slot.hash != hash || slot.text.view() != text) slot = recent_text{hash, append(text)};
    return slot.text;
}

item_text text_arena::append(std::string_view text) {
    const bool is_long = text.size() >= item_text::long_mark;
    // For example, 5 characters take 12 + 5 + 1 = 18 bytes.
    const std::size_t needed = 3 * sizeof(std::uint32_t) + (is_long ? sizeof(std::size_t) : 0) +
                               text.size() + 1;
    return place(chars_.take(needed), text, is_long);
}

void text_arena::clear() {
    chars_.clear();
    recent_.clear();
    recent_.shrink_to_fit();
}

}  // namespace zedmorph
