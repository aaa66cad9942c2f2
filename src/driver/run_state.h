// Everything one conversion leaves behind in the globals, put back to how a
// run starts: so that a run in-process after another behaves like the first.
#pragma once

namespace zedmorph {

// Default options, an empty program list, empty symbol and macro tables,
// the line, label and nesting counters at zero.
void reset_run_state();

}  // namespace zedmorph
