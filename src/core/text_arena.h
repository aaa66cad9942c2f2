// The texts of the program's items, kept once per run in one arena instead
// of one heap string per field: a program of a million lines makes millions
// of short texts, and an owned string costs 32 bytes before its first
// character and a heap block for anything longer than 15.
#pragma once

#include <compare>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/char_blocks.h"

namespace zedmorph {

// A text in the arena: a pointer to its characters, with the length stored
// just before them and a NUL just after, so that the field takes 8 bytes and
// still hands out a C string. It reads like a std::string_view. Before the
// length, each text keeps one remembered value with the stamp it holds for
// (what the symbol table found for it), so that a name is looked up once
// and not at every pass that meets it.
class item_text {
public:
    using size_type = std::size_t;
    static constexpr size_type npos = std::string_view::npos;

    item_text() = default;

    std::string_view view() const { return {chars_, size()}; }
    operator std::string_view() const { return view(); }

    size_type size() const {
        std::uint32_t short_length;
        std::memcpy(&short_length, chars_ - sizeof short_length, sizeof short_length);
        if (short_length != long_mark) return short_length;
        size_type length;
        std::memcpy(&length, chars_ - sizeof short_length - sizeof length, sizeof length);
        return length;
    }
    size_type length() const { return size(); }
    bool empty() const { return *chars_ == '\0' && size() == 0; }
    const char* data() const { return chars_; }
    const char* c_str() const { return chars_; }
    const char* begin() const { return chars_; }
    const char* end() const { return chars_ + size(); }
    char operator[](size_type pos) const { return chars_[pos]; }
    char front() const { return chars_[0]; }
    char back() const { return chars_[size() - 1]; }

    std::string_view substr(size_type pos = 0, size_type count = npos) const {
        return view().substr(pos, count);
    }
    template <class... Args>
    size_type find(Args&&... args) const { return view().find(std::forward<Args>(args)...); }
    template <class... Args>
    size_type rfind(Args&&... args) const { return view().rfind(std::forward<Args>(args)...); }
    template <class... Args>
    size_type find_first_of(Args&&... args) const {
        return view().find_first_of(std::forward<Args>(args)...);
    }
    template <class... Args>
    size_type find_first_not_of(Args&&... args) const {
        return view().find_first_not_of(std::forward<Args>(args)...);
    }
    template <class... Args>
    size_type find_last_of(Args&&... args) const {
        return view().find_last_of(std::forward<Args>(args)...);
    }
    template <class... Args>
    size_type find_last_not_of(Args&&... args) const {
        return view().find_last_not_of(std::forward<Args>(args)...);
    }
    bool starts_with(std::string_view prefix) const { return view().starts_with(prefix); }
    bool starts_with(char c) const { return view().starts_with(c); }
    bool ends_with(std::string_view suffix) const { return view().ends_with(suffix); }
    bool ends_with(char c) const { return view().ends_with(c); }
    int compare(std::string_view other) const { return view().compare(other); }

    // The value remembered under `stamp`, if any; the empty text keeps none.
    bool recall(std::uint32_t stamp, std::uint32_t& value) const {
        if (size() == 0) return false;
        std::uint32_t memo[2];
        std::memcpy(memo, memo_place(), sizeof memo);
        if (memo[0] != stamp) return false;
        value = memo[1];
        return true;
    }
    void remember(std::uint32_t stamp, std::uint32_t value) const {
        if (size() == 0) return;
        const std::uint32_t memo[2] = {stamp, value};
        std::memcpy(memo_place(), memo, sizeof memo);
    }

    friend bool operator==(item_text a, item_text b) { return a.view() == b.view(); }
    friend bool operator==(item_text a, std::string_view b) { return a.view() == b; }
    friend bool operator==(item_text a, const char* b) { return a.view() == b; }
    friend bool operator==(item_text a, const std::string& b) { return a.view() == b; }
    friend std::strong_ordering operator<=>(item_text a, item_text b) {
        return a.view() <=> b.view();
    }
    friend std::strong_ordering operator<=>(item_text a, std::string_view b) {
        return a.view() <=> b;
    }

    friend std::string operator+(std::string a, item_text b) { return a.append(b.view()); }
    friend std::string operator+(item_text a, const std::string& b) {
        return std::string(a.view()).append(b);
    }
    friend std::string operator+(const char* a, item_text b) {
        return std::string(a).append(b.view());
    }
    friend std::string operator+(item_text a, const char* b) {
        return std::string(a.view()).append(b);
    }
    friend std::string operator+(char a, item_text b) {
        return std::string(1, a).append(b.view());
    }
    friend std::string operator+(item_text a, char b) { return std::string(a.view()) + b; }
    friend std::ostream& operator<<(std::ostream& out, item_text t) { return out << t.view(); }

private:
    friend class text_arena;
    static constexpr std::uint32_t long_mark = 0xFFFFFFFFu;
    // The empty text every fresh field points to: a zero length and a NUL.
    static constexpr char empty_record[sizeof(std::uint32_t) + 1] = {};
    explicit item_text(const char* chars) : chars_(chars) {}
    // The arena's blocks are writable; only the empty record, which keeps
    // no value, is not.
    char* memo_place() const {
        const std::size_t header = sizeof(std::uint32_t) +
                                   (size() >= long_mark ? sizeof(std::size_t) : 0) +
                                   2 * sizeof(std::uint32_t);
        return const_cast<char*>(chars_ - header);
    }
    const char* chars_ = empty_record + sizeof(std::uint32_t);
};

// Blocks that are filled and never moved, so a text stays where it is put
// until the run's reset clears them all.
class text_arena {
public:
    item_text store(std::string_view text);
    // The same for a text known to be new (a name the symbol table has not
    // met): no copy of it is looked for, and the empty text is stored too.
    item_text append(std::string_view text);
    void clear();
    // The bytes held by the blocks, for the benchmark's accounting.
    std::size_t reserved() const { return chars_.reserved(); }

private:
    static item_text place(char* start, std::string_view text, bool is_long);
    char_blocks chars_;
    // Short texts stored lately, by hash: mnemonics, registers and most
    // operands and lines repeat, and are stored once while they stay here.
    // The hash stands beside each, so that a text that only shares its slot
    // is told apart without reading the older text, long out of the cache.
    struct recent_text {
        std::size_t hash = 0;
        item_text text;
    };
    std::vector<recent_text> recent_;
};

inline text_arena item_texts;

}  // namespace zedmorph
