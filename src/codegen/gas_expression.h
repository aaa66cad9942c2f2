// Expressions of the output as GNU as reads them in MRI mode. The converter
// copies Z80 expression text into its output; a few spellings that Z80
// assemblers accept mean something else to gas, or nothing at all.
#pragma once

#include <string>
#include <string_view>

namespace zedmorph {

// The Z80 location counter as the include file defines it: the Z80 address
// of the place where the expression stands.
inline constexpr std::string_view gas_location_counter = "(*-__z80base)";

// expr with character constants as numbers, 10h/0x10/101b as $10/$10/%101,
// and the Z80 location counter ($ or * standing alone) as
// gas_location_counter.
std::string gas_expression(std::string_view expr);

// True when expr is a plain number ($hex, %binary or decimal, optionally
// negative) from low to high inclusive.
bool is_plain_number_within(std::string_view expr, long long low, long long high);

// True when gas can compute expr itself by the end of assembly: every name
// in it is a label, or an equate whose value gas can compute. A name the
// program never defines, or a library entry, is resolved by the linker
// only, and gas cannot apply & to it.
bool is_computed_by_assembler(std::string_view expr);

}  // namespace zedmorph
