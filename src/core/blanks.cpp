#include "core/blanks.h"

#include <algorithm>

namespace zedmorph {

void remove_blanks(std::string& s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; }),
            s.end());
}

}  // namespace zedmorph
