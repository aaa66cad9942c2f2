// The output spelled for GNU as in MRI mode (m68k-linux-gnu-as -m68000 -M),
// chosen by the option gas. Every difference from the converter's own
// spelling is made here, on the finished lines, so that the emitters keep
// one text each.
#pragma once

#include <string>
#include <string_view>

namespace zedmorph {

// Before each conversion: no place of execution start marked yet.
void start_gas_dialect();

// text: one or more whole lines, each ending in '\n', in the converter's
// spelling; rewritten in place into gas's.
void rewrite_for_gas(std::string& text);

}  // namespace zedmorph
