// Under `fast`: which flag saves a later instruction may actually read, with
// control followed through jumps, calls and returns instead of taken as a
// read at every transfer.
#pragma once

namespace zedmorph {

// Sets ccr_valid_on_entry on a conditional jump, call or return right after
// bit (on z or nz) or rlca or rrca (on c or nc) that merges no kept flags:
// the condition code it reads is still the one that instruction made.
// Needs the fields of analyze_flags and keep_flags.
void find_single_flags_in_ccr();

// Clears save_flags on every instruction of item_list whose flags no path
// reads from the flag word before an instruction overwrites it. Needs the
// fields of analyze_flags and find_single_flags_in_ccr, and operand_patched
// (a jump whose target the program patches may go anywhere).
void drop_unread_flag_saves();

}  // namespace zedmorph
