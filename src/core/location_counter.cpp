/*
 * Matches by exact text or by the two-character opening; substr also copes with shorter texts.
 */
#include "core/location_counter.h"

namespace zedmorph {

bool names_location_counter(std::string_view text) {
    if (text == "$" || text == "*") return true;
    for (std::string_view opening : {"$+", "$-", "*+", "*-"}) {
        if (text.substr(0, 2) == opening) return true;
    }
    return false;
}

}  // namespace zedmorph
