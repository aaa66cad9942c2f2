// Splits text into statements and turns each into an instruction item, a
// directive or a macro expansion.
#pragma once

#include <string_view>

namespace zedmorph {

// Parses the statements separated by backslashes, left to right. Backslashes
// inside quotes split too.
void parse_statements(std::string_view text);

// One statement: a directive, a macro use (expanded and parsed again) or an
// instruction with up to two operands.
void parse_statement(std::string_view text);

}  // namespace zedmorph
