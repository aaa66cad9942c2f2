// Case-insensitive comparisons for option words, directives, mnemonics,
// register and condition names; symbol and macro names under nocase.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zedmorph {

// The C locale's tolower: only A-Z change.
constexpr unsigned char fold_case(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

constexpr char fold_case(char c) {
    return static_cast<char>(fold_case(static_cast<unsigned char>(c)));
}

// `text` with A-Z folded to a-z: a key under which names that differ only
// in case meet.
inline std::string fold_text(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = fold_case(c);
    return folded;
}

// -1, 0 or 1 (never a difference of characters); only A-Z fold to a-z.
int strcmp_nocase(std::string_view a, std::string_view b);

// As strcmp_nocase over at most n positions; 0 when n is 0.
int strncmp_nocase(std::string_view a, std::string_view b, std::size_t n);

// strcmp_nocase(a, b) == 0, inline: the translator asks it dozens of times
// per instruction, and nearly every call fails on the first letter. The line
// reader ends every text at its first NUL, so no text holds one.
inline bool equals_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold_case(a[i]) != fold_case(b[i])) return false;
    }
    return true;
}

}  // namespace zedmorph
