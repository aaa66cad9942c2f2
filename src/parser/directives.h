// Directives: include, db, dw, define, org and end.
#pragma once

#include <string_view>

namespace zedmorph {

// `text` starts right after the "#" or "." of the directive.
void parse_directive(std::string_view text);

}  // namespace zedmorph
