#include "analysis/flag_word_liveness.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "analysis/jump_target.h"
#include "analysis/patched_operands.h"
#include "codegen/conditions.h"
#include "codegen/mnemonic.h"
#include "core/item_list.h"
#include "core/nocase.h"

namespace zedmorph {

namespace {

// Where control goes after an instruction, as far as the flag word cares.
enum word_flow : std::uint8_t {
    WORD_NEXT,           // on to the next instruction
    WORD_BRANCH,         // there or to a label
    WORD_JUMP,           // only to a label
    WORD_CALL,           // into a routine, and by its return to the next
    WORD_CALL_BRANCH,    // the same, or on to the next
    WORD_RETURN,         // back after some call
    WORD_RETURN_BRANCH,  // back after some call, or on to the next
    WORD_ANYWHERE,       // somewhere that may read the word
};

struct word_use {
    bool reads = false;   // the translation loads the flag word
    bool writes = false;  // the translation stores the whole word (when saved)
    word_flow flow = WORD_NEXT;
    const source_item* target = nullptr;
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
        if (item.flags_read == -1) use.flow = mnemonic == MNEMONIC_RETI ? WORD_RETURN : WORD_ANYWHERE;
        return use;
    }
    if (mnemonic == MNEMONIC_RET) {
        use.flow = conditional ? WORD_RETURN_BRANCH : WORD_RETURN;
        return use;
    }
    const std::string& target = conditional ? item.operand2 : item.operand1;
    // A call of the support library comes back to the next instruction; a
    // patched target may be anywhere.
    if (conditional && targets_system_call(target)) return use;
    use.target = item.operand_patched ? nullptr : targets_label(target);
    if (!use.target) {
        use.flow = WORD_ANYWHERE;
    } else if (mnemonic == MNEMONIC_CALL) {
        use.flow = conditional ? WORD_CALL_BRANCH : WORD_CALL;
    } else {
        use.flow = conditional || mnemonic == MNEMONIC_DJNZ ? WORD_BRANCH : WORD_JUMP;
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

bool has_target(word_flow flow) {
    return flow == WORD_BRANCH || flow == WORD_JUMP || flow == WORD_CALL ||
           flow == WORD_CALL_BRANCH;
}

// The instructions as a flow graph, each label standing for the instruction
// after it; as for the kept flags, a return may go back after any call, and
// the end of the program and a return to the shell read nothing. Solved
// backwards to a fixed point: live_in only ever turns true.
struct flag_word_flow {
    std::vector<source_item*> code;
    std::vector<word_use> uses;
    std::vector<std::size_t> targets;
    std::vector<bool> live_in;
    bool live_after_return = false;
    std::vector<std::vector<std::size_t>> predecessors;
    std::vector<std::size_t> returns;
    std::vector<bool> after_call;

    void build() {
        std::unordered_map<const source_item*, std::size_t> label_position;
        std::vector<const source_item*> waiting_labels;
        for (source_item* item = item_list.head; item; item = item->next) {
            if (item->kind == ITEM_LABEL) waiting_labels.push_back(item);
            if (item->kind != ITEM_INSTRUCTION) continue;
            for (const source_item* label : waiting_labels) label_position[label] = code.size();
            waiting_labels.clear();
            code.push_back(item);
            uses.push_back(use_of(*item));
        }
        for (const source_item* label : waiting_labels) label_position[label] = code.size();
        for (word_use& use : uses) {
            auto found = use.target ? label_position.find(use.target) : label_position.end();
            if (has_target(use.flow) && found == label_position.end()) use.flow = WORD_ANYWHERE;
            targets.push_back(found == label_position.end() ? code.size() : found->second);
        }
        predecessors.assign(code.size() + 1, {});
        after_call.assign(code.size() + 1, false);
        for (std::size_t i = 0; i < code.size(); ++i) {
            const word_flow flow = uses[i].flow;
            if (flow == WORD_NEXT || flow == WORD_BRANCH || flow == WORD_CALL_BRANCH ||
                flow == WORD_RETURN_BRANCH) {
                predecessors[i + 1].push_back(i);
            }
            if (has_target(flow)) predecessors[targets[i]].push_back(i);
            if (flow == WORD_RETURN || flow == WORD_RETURN_BRANCH) returns.push_back(i);
            if (flow == WORD_CALL || flow == WORD_CALL_BRANCH) after_call[i + 1] = true;
        }
    }

    bool live_out(std::size_t i) const {
        switch (uses[i].flow) {
        case WORD_NEXT: return live_in[i + 1];
        case WORD_BRANCH: case WORD_CALL_BRANCH: return live_in[i + 1] || live_in[targets[i]];
        case WORD_JUMP: case WORD_CALL: return live_in[targets[i]];
        case WORD_RETURN: return live_after_return;
        case WORD_RETURN_BRANCH: return live_in[i + 1] || live_after_return;
        default: return true;
        }
    }

    void solve() {
        live_in.assign(code.size() + 1, false);
        std::vector<std::size_t> pending;
        std::vector<bool> is_pending(code.size(), true);
        for (std::size_t i = 0; i < code.size(); ++i) pending.push_back(i);
        auto look_again = [&](std::size_t i) {
            if (!is_pending[i]) pending.push_back(i);
            is_pending[i] = true;
        };
        while (!pending.empty()) {
            const std::size_t i = pending.back();
            pending.pop_back();
            is_pending[i] = false;
            if (live_in[i]) continue;
            if (!uses[i].reads && (uses[i].writes || !live_out(i))) continue;
            live_in[i] = true;
            for (std::size_t before : predecessors[i]) look_again(before);
            if (after_call[i] && !live_after_return) {
                live_after_return = true;
                for (std::size_t ret : returns) look_again(ret);
            }
        }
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
    for (std::size_t i = 0; i < flow.code.size(); ++i) {
        if (!flow.live_out(i)) flow.code[i]->save_flags = 0;
    }
}

}  // namespace zedmorph
