// Expressions of the output as GNU as reads them in MRI mode. The converter
// copies Z80 expression text into its output; a few spellings that Z80
// assemblers accept mean something else to gas, or nothing at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text_arena.h"
#include "expr/equate_walk.h"

namespace zedmorph {

// The Z80 location counter as the include file defines it: the Z80 address
// of the place where the expression stands.
inline constexpr std::string_view gas_location_counter = "(*-__z80base)";

// expr with character constants as numbers, 10h/0x10/101b as $10/$10/%101,
// the Z80 location counter ($ or * standing alone) as gas_location_counter,
// and the library's entries (ti85lib2@0005) with gas's name characters.
std::string gas_expression(std::string_view expr);

// A name of the program (a label, an equate) with the library's entries in
// gas's name characters; nothing else in it changes.
std::string gas_name(std::string_view name);

// True when expr is a plain number ($hex, %binary or decimal, optionally
// negative) from low to high inclusive.
bool is_plain_number_within(std::string_view expr, long long low, long long high);

// What is known, within one run, of whether gas computes each equate's
// value (none when it does not): the table no longer changes while the
// output is written, so each equate is judged once however often, and
// through however many others, it is used.
struct computed_equates {
    known_values<bool> known;
};

// True when gas can compute expr itself by the end of assembly: every name
// in it is a label, or an equate whose value gas can compute, through any
// number of equates. A name the program never defines, or a library entry,
// is resolved by the linker only, and gas cannot apply & to it; nor has an
// equate that reaches itself a value.
bool is_computed_by_assembler(std::string_view expr, computed_equates& equates);
// The same for an expression made from `source`, a text of the program,
// and numbers: when the reading left the id of its one name with the text
// and that name is the only one in expr, the name's kind is read by id, so
// that a large program's names are not looked up once more.
bool is_computed_by_assembler(std::string_view expr, computed_equates& equates, item_text source);

}  // namespace zedmorph
