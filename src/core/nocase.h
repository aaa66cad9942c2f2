// Case-insensitive comparisons for option words, directives, mnemonics,
// register and condition names. Symbol and macro names never use these.
#pragma once

#include <cstddef>
#include <string_view>

namespace zedmorph {

// -1, 0 or 1 (never a difference of characters); only A-Z fold to a-z.
int strcmp_nocase(std::string_view a, std::string_view b);

// As strcmp_nocase over at most n positions; 0 when n is 0.
int strncmp_nocase(std::string_view a, std::string_view b, std::size_t n);

inline bool equals_nocase(std::string_view a, std::string_view b) {
    return strcmp_nocase(a, b) == 0;
}

}  // namespace zedmorph
