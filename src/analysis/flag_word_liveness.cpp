#include "analysis/flag_word_liveness.h"

#include <cstddef>
#include <vector>

#include "analysis/instruction_flow.h"
#include "analysis/jump_target.h"
#include "analysis/patched_operands.h"
#include "codegen/conditions.h"
#include "codegen/mnemonic.h"
#include "core/item_list.h"
#include "core/nocase.h"

namespace zedmorph {

namespace {

struct word_use {
    bool reads = false;   // the translation loads the flag word
    bool writes = false;  // the translation stores the whole word (when saved)
    flow_kind flow = FLOW_NEXT;
    const source_item* target = nullptr;  // the label of a transfer
};

// A conditional transfer whose condition codes are still in the ccr reads
// them there; every other reader of the flags goes to the word.
word_use use_of(const source_item& item) {
    word_use use;
    const mnemonic_id mnemonic = find_mnemonic(item.text);
    const bool transfer = mnemonic == MNEMONIC_JP || mnemonic == MNEMONIC_JR ||
                          mnemonic == MNEMONIC_CALL || mnemonic == MNEMONIC_RET ||
                          mnemonic == MNEMONIC_DJNZ;
    const bool conditional = transfer && mnemonic != MNEMONIC_DJNZ &&
                             !condition_skip_branch(item.operand1).empty();
    if (item.flags_read == 1) use.reads = !(conditional && item.ccr_valid_on_entry);
    use.writes = item.flags_written == FLAGS_ALL && item.flags_read == 0;
    if (item.flags_read == 0) return use;
    if (!transfer) {
        // rst, reti and whatever else leaves by a way not followed here.
        if (item.flags_read == -1) use.flow = mnemonic == MNEMONIC_RETI ? FLOW_RETURN : FLOW_ANYWHERE;
        return use;
    }
    if (mnemonic == MNEMONIC_RET) {
        use.flow = conditional ? FLOW_RETURN_BRANCH : FLOW_RETURN;
        return use;
    }
    const item_text& target = conditional ? item.operand2 : item.operand1;
    // A call of the support library comes back to the next instruction; a
    // patched target may be anywhere.
    if (conditional && targets_system_call(target)) return use;
    use.target = item.operand_patched ? nullptr : targets_label(target);
    if (!use.target) {
        use.flow = FLOW_ANYWHERE;
    } else if (mnemonic == MNEMONIC_CALL) {
        use.flow = conditional ? FLOW_CALL_BRANCH : FLOW_CALL;
    } else {
        use.flow = conditional || mnemonic == MNEMONIC_DJNZ ? FLOW_BRANCH : FLOW_JUMP;
    }
    return use;
}

// bit ends with the btst that made Z, and rlca and rrca with the rotate that
// made C, unless they merge kept flags into the word: a conditional jump
// right after them on that flag can read the ccr. (Their other codes are
// not the Z80's, so the default takes none of them as left in the ccr.)
void find_single_flags_in_ccr() {
    const source_item* maker = nullptr;
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->kind == ITEM_LABEL) maker = nullptr;
        if (item->kind != ITEM_INSTRUCTION) continue;
        const mnemonic_id mnemonic = find_mnemonic(item->text);
        if (maker && !item->ccr_valid_on_entry &&
            (mnemonic == MNEMONIC_JP || mnemonic == MNEMONIC_JR || mnemonic == MNEMONIC_CALL ||
             mnemonic == MNEMONIC_RET)) {
            const bool zero = equals_nocase(item->operand1, "z") || equals_nocase(item->operand1, "nz");
            const bool carry = equals_nocase(item->operand1, "c") || equals_nocase(item->operand1, "nc");
            const mnemonic_id made_by = find_mnemonic(maker->text);
            if ((made_by == MNEMONIC_BIT && zero) || (made_by != MNEMONIC_BIT && carry)) {
                item->ccr_valid_on_entry = 1;
            }
        }
        const bool makes_one_flag =
            mnemonic == MNEMONIC_BIT || mnemonic == MNEMONIC_RLCA || mnemonic == MNEMONIC_RRCA;
        maker = makes_one_flag && !item->keep_flags ? item : nullptr;
    }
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
            return flow_step{uses.back().flow, uses.back().target};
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

void drop_unread_flag_saves() {
    // A jump whose target the program patches may go anywhere.
    find_patched_operands();
    find_single_flags_in_ccr();
    flag_word_flow flow;
    flow.build();
    flow.solve();
    for (std::size_t i = 0; i < flow.graph.code.size(); ++i) {
        if (!flow.live_out(i)) flow.graph.code[i]->save_flags = 0;
    }
}

}  // namespace zedmorph
