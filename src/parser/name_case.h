// TI sources were assembled with names matched regardless of case. Under the
// option nocase the tables match so; this also rewrites every use of a name
// to the spelling of its definition, since the 68000 assembler tells cases
// apart. Without it, a name that is undefined but defined in another case
// is warned about; a name defined in no case is warned about either way.
#pragma once

#include <string_view>

namespace zedmorph {

// After the whole source is read: the names in operands, data values and
// equate values.
void check_name_case();

// The first word of a statement that is no macro use (its part before "(").
void check_macro_name_case(std::string_view word);

}  // namespace zedmorph
