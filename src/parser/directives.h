// Directives: include, db, dw, define, defcont, org, end and the
// conditional ones.
#pragma once

#include <string_view>

namespace zedmorph {

// `text` starts right after the "#" or "." of the directive.
void parse_directive(std::string_view text);

}  // namespace zedmorph
