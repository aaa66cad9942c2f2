#include "analysis/flag_liveness.h"

#include <array>
#include <cstddef>
#include <string>

#include "analysis/jump_target.h"
#include "core/options.h"
#include "z80/effects.h"

namespace zedmorph {

namespace {

// What one instruction does to the Z80 flags, before liveness is known.
struct flag_effect {
    std::int8_t written = FLAGS_NONE;
    std::int8_t in_ccr = 0;
    std::int8_t read = 0;  // 1 reads them, -1 transfers control, 0 neither
};

// What the translation writes is every flag the Z80 writes and every flag
// it keeps, unless it keeps them from the flag word; the groups match the
// flag sets (the carry alone, or all).
flag_effect classify_flag_effect(const source_item& item) {
    // Flags kept from the flag word are read there, and the codes left in
    // the ccr are those of the merge.
    if (item.keep_flags) return flag_effect{FLAGS_ALL, 0, 1};
    const instruction_effect effect = effect_of(item);
    if (effect.conditional) return flag_effect{FLAGS_NONE, 0, 1};
    // The support library's flags overwrite the program's instead of
    // carrying them away.
    if ((effect.transfer == TRANSFER_JUMP || effect.transfer == TRANSFER_CALL) &&
        targets_system_call(item)) {
        return flag_effect{FLAGS_ALL, 0, 0};
    }
    flag_effect flags;
    if (effect.codes_saved) flags.written = static_cast<std::int8_t>(effect.writes | effect.keeps);
    flags.in_ccr = effect.codes_in_ccr ? 1 : 0;
    if (effect.reads != GROUP_NONE || effect.keeps_from_word) {
        flags.read = 1;
    } else if (effect.transfer != TRANSFER_NONE) {
        flags.read = -1;
    }
    return flags;
}

// What a forward scan from the item after the current one would find,
// carried backwards so that every instruction is looked at once.
struct flag_liveness_state {
    // Indexed by a flags_written value w: whether the first instruction
    // after the current item that reads, transfers control, writes all
    // flags or writes exactly w is a writer. The end of the program counts
    // as a use.
    std::array<bool, 4> overwritten_after{};
    // The nearest instruction or label after the current item.
    source_item* next_instruction_or_label = nullptr;

    void pass_over(const source_item& instruction) {
        if (instruction.flags_read != 0) {
            overwritten_after.fill(false);
        } else if (instruction.flags_written == FLAGS_ALL) {
            overwritten_after.fill(true);
        } else {
            overwritten_after[static_cast<std::size_t>(instruction.flags_written)] = true;
        }
    }
};

}  // namespace

void analyze_flags() {
    flag_liveness_state state;
    for (source_item* item = item_list.tail; item; item = item->prev) {
        item->flags_written = FLAGS_NONE;
        item->flags_in_ccr = 0;
        item->flags_read = 0;
        item->ccr_valid_on_entry = 0;
        item->save_flags = 0;
        if (item->kind == ITEM_LABEL) state.next_instruction_or_label = item;
        if (item->kind != ITEM_INSTRUCTION) continue;

        flag_effect effect = classify_flag_effect(*item);
        item->flags_written = effect.written;
        item->flags_in_ccr = effect.in_ccr;
        item->flags_read = effect.read;
        item->save_flags = state.overwritten_after[static_cast<std::size_t>(effect.written)] ? 0 : 1;

        source_item* next = state.next_instruction_or_label;
        if (effect.in_ccr && next && next->kind == ITEM_INSTRUCTION) next->ccr_valid_on_entry = 1;

        state.pass_over(*item);
        state.next_instruction_or_label = item;
    }
}

}  // namespace zedmorph
