// Labels that control reaches only by falling into them or by a jump, djnz
// or call that names them: at such a label the registers hold what those
// instructions leave, so an analysis may carry its findings across it.
#pragma once

namespace zedmorph {

// Sets closed_label on each label item of item_list that is closed (and
// clears it on every other item): after the first instruction, the whole target of some jump, djnz or call and named by no
// other operand, data word or equate, in a program none of whose jumps or
// calls has a patched target or one relative to the location ($).
// Needs find_patched_operands.
void find_closed_labels();

}  // namespace zedmorph
