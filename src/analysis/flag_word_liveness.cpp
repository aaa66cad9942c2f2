#include "analysis/flag_word_liveness.h"

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/extend_carry.h"
#include "analysis/instruction_flow.h"
#include "analysis/jump_target.h"
#include "core/item_list.h"
#include "z80/conditions.h"
#include "z80/effects.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

struct word_use {
    bool reads = false;   // the translation loads the flag word
    bool writes = false;  // the translation stores the whole word (when saved)
    flow_kind flow = FLOW_NEXT;
    std::uint32_t label = no_label;  // the label of a transfer, by its id
};

// A conditional transfer whose condition codes are still in the ccr reads
// them there; every other reader of the flags goes to the word.
word_use use_of(const source_item& item) {
    word_use use;
    const instruction_effect effect = effect_of(item);
    const bool transfer = is_transfer(effect.transfer);
    const bool conditional = effect.conditional;
    // A carry taken from X is no read of the word.
    if (item.flags_read == 1) {
        use.reads = !(conditional && item.ccr_valid_on_entry) && !item.carry_in_extend;
    }
    use.writes = item.flags_written == FLAGS_ALL && (item.flags_read == 0 || item.carry_in_extend);
    // pop af stores the whole condition-code byte of the word.
    if (item.mnemonic == MNEMONIC_POP && item.shape1.kind == OPERAND_AF) use.writes = true;
    if (item.flags_read == 0) return use;
    if (!transfer) {
        // rst, reti and whatever else leaves by a way not followed here.
        if (item.flags_read == -1) {
            use.flow = effect.transfer == TRANSFER_INTERRUPT_RETURN ? FLOW_RETURN : FLOW_ANYWHERE;
        }
        return use;
    }
    if (effect.transfer == TRANSFER_RETURN) {
        use.flow = conditional ? FLOW_RETURN_BRANCH : FLOW_RETURN;
        return use;
    }
    // A call of the support library comes back to the next instruction; a
    // patched target may be anywhere.
    if (conditional && targets_system_call(item)) return use;
    if (item.operand_patched || !targets_label_id(item, use.label)) {
        use.label = no_label;
        use.flow = FLOW_ANYWHERE;
    } else if (effect.transfer == TRANSFER_CALL) {
        use.flow = conditional ? FLOW_CALL_BRANCH : FLOW_CALL;
    } else {
        use.flow = conditional || effect.transfer == TRANSFER_LOOP ? FLOW_BRANCH : FLOW_JUMP;
    }
    return use;
}

// Whether the flag word may be read, over the instructions' flow graph: a
// value only ever turns true.
struct flag_word_flow {
    instruction_flow graph;
    std::vector<word_use> uses;
    std::vector<bool> live_in;
    bool live_after_return = false;

    void build() {
        graph = build_instruction_flow([&](const source_item& item) {
            uses.push_back(use_of(item));
            return flow_step{uses.back().flow, uses.back().label};
        });
    }

    bool live_out(std::size_t i) const {
        return read_after(graph, live_in, live_after_return, true, i);
    }

    void solve() {
        live_in.assign(graph.code.size() + 1, false);
        auto grow = [&](std::size_t i) {
            if (live_in[i]) return false;
            if (!uses[i].reads && (uses[i].writes || !live_out(i))) return false;
            live_in[i] = true;
            return true;
        };
        auto grow_after_return = [&](std::size_t) {
            if (live_after_return) return false;
            live_after_return = true;
            return true;
        };
        solve_backwards(graph, grow, grow_after_return);
    }
};

}  // namespace

// bit ends with the btst that made Z, and rlca and rrca with the rotate that
// made C, unless they merge kept flags into the word: a conditional jump
// right after them on that flag can read the ccr. (Their other codes are
// not the Z80's, so the default takes none of them as left in the ccr.) inc
// and dec of a high half end, under fast, with the and.w that makes N and Z
// those of the byte, when a jump on them follows; the carry is not the
// Z80's there.
// A conditional jump that reads the ccr leaves it as it was for the next
// one: cp 5 / jr c,x / jr z,y reads the codes of the cp twice.
namespace {

enum single_flags { MADE_NONE, MADE_ZERO, MADE_CARRY, MADE_SIGN_ZERO, MADE_ALL };

single_flags flags_left_in_ccr(const source_item& item, const instruction_effect& effect) {
    if (item.keep_flags) return MADE_NONE;
    if (effect.one_code_in_ccr == GROUP_SIGN_ZERO) return MADE_ZERO;
    if (effect.one_code_in_ccr == GROUP_CARRY) return MADE_CARRY;
    const bool steps_high_half = (item.mnemonic == MNEMONIC_INC || item.mnemonic == MNEMONIC_DEC) &&
                                 item.shape1.kind == OPERAND_REG8 && item.shape1.part == PART_HIGH;
    return steps_high_half ? MADE_SIGN_ZERO : MADE_NONE;
}

bool reads_only(single_flags made, condition_id condition) {
    const bool zero = condition == CONDITION_Z || condition == CONDITION_NZ;
    const bool carry = tests_carry(condition);
    const bool sign = condition == CONDITION_P || condition == CONDITION_M;
    switch (made) {
    case MADE_ZERO: return zero;
    case MADE_CARRY: return carry;
    case MADE_SIGN_ZERO: return zero || sign;
    case MADE_ALL: return true;
    default: return false;
    }
}

}  // namespace

void find_single_flags_in_ccr() {
    single_flags made = MADE_NONE;
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->kind == ITEM_LABEL) made = MADE_NONE;
        if (item->kind != ITEM_INSTRUCTION) continue;
        const instruction_effect effect = effect_of(*item);
        const bool may_branch = effect.transfer == TRANSFER_JUMP ||
                                effect.transfer == TRANSFER_CALL ||
                                effect.transfer == TRANSFER_RETURN;
        if (made != MADE_NONE && !item->ccr_valid_on_entry && may_branch &&
            reads_only(made, item->condition)) {
            item->ccr_valid_on_entry = 1;
        }
        const bool branch_on_ccr =
            effect.transfer == TRANSFER_JUMP && item->ccr_valid_on_entry && effect.conditional;
        if (branch_on_ccr) {
            if (made == MADE_NONE) made = MADE_ALL;
        } else {
            made = flags_left_in_ccr(*item, effect);
        }
    }
}

void drop_unread_flag_saves() {
    flag_word_flow flow;
    flow.build();
    flow.solve();
    for (std::size_t i = 0; i < flow.graph.code.size(); ++i) {
        if (!flow.live_out(i)) flow.graph.code[i]->save_flags = 0;
    }
}

}  // namespace zedmorph
