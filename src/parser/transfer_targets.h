// The targets of the program's jumps and calls, resolved once the program
// is read.
#pragma once

namespace zedmorph {

// Interns each target written as a plain name: its text keeps the name's
// id for every pass that follows control, and for the translator.
void intern_transfer_targets();

}  // namespace zedmorph
