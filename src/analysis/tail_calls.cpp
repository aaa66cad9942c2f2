#include "analysis/tail_calls.h"

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analysis/adjacent_instructions.h"
#include "analysis/jump_target.h"
#include "analysis/return_addresses.h"
#include "core/nocase.h"
#include "core/options.h"
#include "z80/effects.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

// A routine is followed through at most this many instructions; a longer
// one keeps its calls, which costs only time.
constexpr std::size_t longest_followed = 512;

// The instruction that runs at `item`, past labels, lines and equates; none
// when data or the end of the program comes first.
const source_item* instruction_from(const source_item* item) {
    for (; item; item = item->next) {
        if (item->kind == ITEM_INSTRUCTION) return item;
        if (item->kind == ITEM_DB_VALUE || item->kind == ITEM_DB_STRING || item->kind == ITEM_DW_VALUE) {
            return nullptr;
        }
    }
    return nullptr;
}

// Reads the stack relative to where it stands: the words above a routine's
// own then differ by the return address a tail call leaves out.
bool reads_stack_in_place(const source_item& item) {
    if (item.takes_return_address != RETURN_ADDRESS_KEPT) return true;
    switch (item.mnemonic) {
    case MNEMONIC_EX: return equals_nocase(item.operand1, "(sp)");
    case MNEMONIC_ADD: return item.shape2.kind == OPERAND_SP;
    case MNEMONIC_LD: return item.shape2.kind == OPERAND_SP;
    case MNEMONIC_RST: return true;
    default: return false;
    }
}

// Whether the routine at `label`, with the routines it calls and the code
// its jumps reach, leaves the stack above its return address alone. Every
// path is followed to its unconditional return; a jump whose target is not
// a label (through a pair, to a number) may go anywhere. A routine that
// calls another is settled after it (a stack of routines to settle, not a
// recursion, as chains of calls may be long), so that each is followed
// about once; one that calls itself, directly or not, follows the other
// into its own walk.
class stack_readers {
public:
    bool leaves_stack_alone(const source_item* label) {
        if (const auto known = found_.find(label); known != found_.end()) return known->second == ROUTINE_ALONE;
        std::vector<const source_item*> unsettled{label};
        found_[label] = ROUTINE_BEING_SETTLED;
        while (!unsettled.empty()) {
            const source_item* routine = unsettled.back();
            const walk_result result = follow_routine(routine);
            if (result.first_unsettled) {
                found_[result.first_unsettled] = ROUTINE_BEING_SETTLED;
                unsettled.push_back(result.first_unsettled);
                continue;
            }
            found_[routine] = result.alone ? ROUTINE_ALONE : ROUTINE_READS_STACK;
            unsettled.pop_back();
        }
        return found_[label] == ROUTINE_ALONE;
    }

private:
    enum routine_state { ROUTINE_BEING_SETTLED, ROUTINE_ALONE, ROUTINE_READS_STACK };
    std::unordered_map<const source_item*, routine_state> found_;

    // Either a routine called that is to be settled first, or the answer.
    struct walk_result {
        const source_item* first_unsettled = nullptr;
        bool alone = false;
    };

    walk_result follow_routine(const source_item* label) {
        std::unordered_set<const source_item*> reached;
        std::vector<const source_item*> pending;
        const auto visit = [&](const source_item* item) {
            if (item && reached.insert(item).second) pending.push_back(item);
        };
        visit(instruction_from(label));
        while (!pending.empty()) {
            if (reached.size() > longest_followed) return {};
            const source_item& item = *pending.back();
            pending.pop_back();
            if (reads_stack_in_place(item)) return {};
            const instruction_effect effect = effect_of(item);
            const source_item* next = instruction_from(item.next);
            const mnemonic_id m = item.mnemonic;
            if (m == MNEMONIC_RET || m == MNEMONIC_RETI) {
                if (!item.operand1.empty()) visit(next);
                continue;
            }
            const bool jump = m == MNEMONIC_JP || m == MNEMONIC_JR;
            if (jump || m == MNEMONIC_CALL || m == MNEMONIC_DJNZ) {
                const bool conditional = effect.conditional;
                const item_text operand = transfer_target(item, conditional);
                const operand_shape& shape = transfer_target_shape(item, conditional);
                if (const source_item* target = targets_label(operand, shape)) {
                    if (m != MNEMONIC_CALL) {
                        visit(instruction_from(target));
                    } else if (const auto known = found_.find(target); known == found_.end()) {
                        return {target, false};
                    } else if (known->second == ROUTINE_READS_STACK) {
                        return {};
                    } else if (known->second == ROUTINE_BEING_SETTLED) {
                        visit(instruction_from(target));
                    }
                } else if (!targets_system_call(operand, shape)) {
                    return {};
                }
                if (jump && !conditional) continue;
            }
            visit(next);
        }
        return {nullptr, true};
    }
};

bool writes_or_keeps_flags(const source_item& item) { return item.save_flags || item.keep_flags; }

// The instruction that runs after `call` returns, past labels too: a
// return there may also be reached by its label, and then stays as well.
const source_item* instruction_after_return(const source_item& call) {
    for (const source_item* next = call.next; next; next = next->next) {
        if (next->kind == ITEM_INSTRUCTION) return next;
        if (next->kind != ITEM_LABEL && next->kind != ITEM_COMMENT &&
            next->kind != ITEM_EQUATE) {
            return nullptr;
        }
    }
    return nullptr;
}

bool qualifies(const source_item& call, stack_readers& readers) {
    if (effect_of(call).conditional || call.operand_patched || writes_or_keeps_flags(call)) return false;
    const source_item* ret = instruction_after_return(call);
    if (!ret || ret->mnemonic != MNEMONIC_RET || !ret->operand1.empty()) return false;
    if (ret->operand_patched || writes_or_keeps_flags(*ret)) return false;
    if (targets_system_call(call.operand1, call.shape1)) return true;
    const source_item* label = targets_label(call.operand1, call.shape1);
    return label && readers.leaves_stack_alone(label);
}

}  // namespace

void find_tail_calls() {
    for (source_item* item = item_list.head; item; item = item->next) item->tail_call = 0;
    // With exs a program's calls push Z80 addresses that the library's
    // returns would not take; the hack's skipped start may hold either half.
    if (!options.fast || options.exs || options.zkart3dhack != HACK_OFF) return;
    stack_readers readers;
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->kind != ITEM_INSTRUCTION || item->mnemonic != MNEMONIC_CALL) continue;
        if (qualifies(*item, readers)) item->tail_call = 1;
    }
}

bool ends_tail_call(const source_item& ret) {
    if (ret.mnemonic != MNEMONIC_RET || !ret.operand1.empty()) return false;
    const source_item* call = adjacent_instruction_before(ret);
    return call && call->tail_call;
}

}  // namespace zedmorph
