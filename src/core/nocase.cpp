/*
 * Compares as strcmp and strncmp would, folding A-Z and reading past a view's end as NUL.
 */
#include "core/nocase.h"

namespace zedmorph {

namespace {

// A position past the end reads as the terminating NUL.
unsigned char at(std::string_view s, std::size_t i) {
    return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

}  // namespace

int strncmp_nocase(std::string_view a, std::string_view b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char ca = fold_case(at(a, i));
        unsigned char cb = fold_case(at(b, i));
        if (ca != cb) return ca > cb ? 1 : -1;
        if (ca == 0) return 0;
    }
    return 0;
}

int strcmp_nocase(std::string_view a, std::string_view b) {
    // "ab" against "abc" differs at position 2, NUL against c, giving -1.
    return strncmp_nocase(a, b, (a.size() > b.size() ? a.size() : b.size()) + 1);
}

}  // namespace zedmorph
