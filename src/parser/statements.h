// Splits text into statements and turns each into an instruction item, a
// directive or a macro expansion.
#pragma once

#include <string_view>

namespace zedmorph {

// Parses the statements separated by backslashes, left to right. Backslashes
// inside quotes split too. `user_macros` false: the statements come from a
// built-in macro, and their first words are not macro uses.
void parse_statements(std::string_view text, bool user_macros = true);

// One statement: a directive, a macro use (expanded and parsed again) or an
// instruction with up to two operands, in which constants made by #define
// are replaced.
void parse_statement(std::string_view text, bool user_macros = true);

}  // namespace zedmorph
