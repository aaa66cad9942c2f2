// Under `fast`: which flag saves a later instruction may actually read, with
// control followed through jumps, calls and returns instead of taken as a
// read at every transfer.
#pragma once

namespace zedmorph {

// Clears save_flags on every instruction of item_list whose flags no path
// reads from the flag word before an instruction overwrites it. Needs the
// fields of analyze_flags, and operand_patched (a jump whose target the
// program patches may go anywhere).
void drop_unread_flag_saves();

}  // namespace zedmorph
