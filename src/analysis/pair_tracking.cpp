#include "analysis/pair_tracking.h"

#include <array>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/constant_pair_adds.h"
#include "analysis/jump_target.h"
#include "analysis/kept_pointers.h"
#include "core/options.h"
#include "z80/effects.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

constexpr std::size_t bc_register = 2;
constexpr std::size_t de_register = 3;
constexpr std::size_t hl_register = 4;
constexpr std::size_t ix_register = 5;
constexpr std::size_t iy_register = 6;

std::size_t index_of(int reg) { return static_cast<std::size_t>(reg); }

// The register of the byte that an instruction changes in place without the
// address register following it, or -1. Forms through a pointer are left to
// the rule that marks the pointer valid.
int byte_register_changed_in_place(mnemonic_id mnemonic, const operand_shape& first,
                                   const operand_shape& second) {
    switch (mnemonic) {
    case MNEMONIC_RLC: case MNEMONIC_RRC: case MNEMONIC_RL: case MNEMONIC_RR:
    case MNEMONIC_SLA: case MNEMONIC_SRA: case MNEMONIC_SRL: case MNEMONIC_IN:
        return first.kind == OPERAND_REG8 ? first.reg : -1;
    case MNEMONIC_SET: case MNEMONIC_RES:
        return second.kind == OPERAND_REG8 ? second.reg : -1;
    case MNEMONIC_DJNZ:
        return static_cast<int>(bc_register);
    default:
        return -1;
    }
}

// The block steps and digit rotates use HL (and DE) as pointers without
// naming them.
void mark_implied_pointers(const source_item& item, pair_array& addressed) {
    const implied_pairs pointers = effect_of(item).pointers;
    if (pointers & IMPLIES_DE) addressed[de_register] = 1;
    if (pointers & IMPLIES_HL) addressed[hl_register] = 1;
}

// A value operand known at conversion: unless self-modifying code patches
// it, when a pair loaded with it is known only at run time, and a use as a
// pointer computes its address then.
bool is_constant_value(const operand_shape& operand, const source_item& item) {
    return operand.kind == OPERAND_VALUE && !item.operand_patched;
}

// Whether the instruction gives the register of its first operand a new
// value that the address register does not follow.
bool changes_first_register(mnemonic_id mnemonic, const operand_shape& first,
                            bool second_is_constant) {
    switch (mnemonic) {
    case MNEMONIC_ADD: case MNEMONIC_ADC: case MNEMONIC_SBC: case MNEMONIC_POP:
        return first.kind == OPERAND_REG16;
    case MNEMONIC_INC: case MNEMONIC_DEC:
        return first.kind == OPERAND_REG8;
    case MNEMONIC_LD:
        return (first.kind == OPERAND_REG16 && !second_is_constant) || first.kind == OPERAND_REG8;
    default:
        return false;
    }
}

// Under fast with turbo, where a pair's 68000 address is a0 plus the pair,
// add hl,de may move the address register by the same amount instead of
// leaving it unknown. Without turbo the image is rotated and only the
// addition of a constant known at conversion moves it (ld de,nn right
// before): like a step, that stays exact unless it crosses $EFFF/$F000.
bool adds_pair_to_other(const source_item& item, mnemonic_id mnemonic,
                        const operand_shape& first, const operand_shape& second) {
    if (!options.fast || mnemonic != MNEMONIC_ADD || first.kind != OPERAND_REG16 ||
        second.kind != OPERAND_REG16 || second.reg == first.reg) {
        return false;
    }
    return options.turbo || constant_load_added(item);
}

// ld rr,constant.
bool loads_constant_pair(mnemonic_id mnemonic, const operand_shape& first,
                         bool second_is_constant) {
    return mnemonic == MNEMONIC_LD && first.kind == OPERAND_REG16 && second_is_constant;
}

// The state left for the instructions after this one; the first rule that
// applies wins.
void apply_pair_rules(const source_item& item, mnemonic_id mnemonic, const operand_shape& first,
                      const operand_shape& second, bool second_is_constant, pair_array& state) {
    switch (mnemonic) {
    case MNEMONIC_LDI: case MNEMONIC_LDIR: case MNEMONIC_LDD: case MNEMONIC_LDDR:
        state[bc_register] = PAIR_ADDR_UNKNOWN;
        state[de_register] = PAIR_ADDR_VALID;
        state[hl_register] = PAIR_ADDR_VALID;
        return;
    // The compares step HL and its address register together.
    case MNEMONIC_CPI: case MNEMONIC_CPIR: case MNEMONIC_CPD: case MNEMONIC_CPDR:
        state[bc_register] = PAIR_ADDR_UNKNOWN;
        state[hl_register] = PAIR_ADDR_VALID;
        return;
    case MNEMONIC_RLD: case MNEMONIC_RRD:
        state[hl_register] = PAIR_ADDR_VALID;
        return;
    case MNEMONIC_EX:
        state[de_register] = PAIR_ADDR_UNKNOWN;
        state[hl_register] = PAIR_ADDR_UNKNOWN;
        return;
    case MNEMONIC_EXX:
        state[bc_register] = PAIR_ADDR_UNKNOWN;
        state[de_register] = PAIR_ADDR_UNKNOWN;
        state[hl_register] = PAIR_ADDR_UNKNOWN;
        return;
    case MNEMONIC_CALL: case MNEMONIC_RST:
        state.fill(PAIR_ADDR_UNKNOWN);
        return;
    // A jump target may be reached with other values in the pairs; an
    // address computed at a use stays right wherever control goes on.
    // Under fast the instruction after a conditional jump or return is
    // reached by falling through alone (a label after it starts afresh), so
    // a load or step before the jump may still be followed for it.
    case MNEMONIC_JP: case MNEMONIC_JR: case MNEMONIC_RET: case MNEMONIC_RETI:
        if (options.fast && effect_of(item).conditional) return;
        for (std::int8_t& entry : state) {
            if (entry == PAIR_ADDR_CARRIED) entry = PAIR_ADDR_UNKNOWN;
        }
        return;
    default:
        break;
    }
    if (adds_pair_to_other(item, mnemonic, first, second)) return;
    if (changes_first_register(mnemonic, first, second_is_constant)) {
        state[index_of(first.reg)] = PAIR_ADDR_UNKNOWN;
        // Under fast a load of a byte register through a pointer leaves the
        // pointer's address valid too, unless it loads a half of the pair.
        if (options.fast && mnemonic == MNEMONIC_LD && first.kind == OPERAND_REG8 &&
            second.kind == OPERAND_INDIRECT && second.reg != first.reg) {
            state[index_of(second.reg)] = PAIR_ADDR_VALID;
        }
        return;
    }
    int changed = byte_register_changed_in_place(mnemonic, first, second);
    if (changed >= 0) {
        state[index_of(changed)] = PAIR_ADDR_UNKNOWN;
        return;
    }
    // A pointer use leaves the pair's address in its address register.
    if (first.kind == OPERAND_INDIRECT) {
        state[index_of(first.reg)] = PAIR_ADDR_VALID;
    } else if (second.kind == OPERAND_INDIRECT) {
        state[index_of(second.reg)] = PAIR_ADDR_VALID;
    }
}

// A load or step that waits is SET in its own pair's entry alone; under fast
// an exchange of DE and HL may have moved it to the other pair's list.
void follow(source_item& load) {
    for (std::size_t r = 0; r < load.pair_address_state.size(); ++r) {
        if (load.pair_address_state[r] == PAIR_ADDR_SET) load.pair_address_state[r] = PAIR_ADDR_FOLLOW;
    }
}

// One forward sweep. A load or step of a pair (PAIR_ADDR_SET) must become
// PAIR_ADDR_FOLLOW when, among the instructions after it, one that uses the
// pair as a pointer comes before one that sees the pair's state unknown.
// Instead of searching forward from every load, the loads whose search is
// still open wait per register, and the first instruction that ends their
// search settles all of them at once: each load waits and is settled once.
struct pair_tracking_state {
    pair_array state{};  // as the next instruction will see it
    std::array<std::vector<source_item*>, 8> waiting;
    // Under fast: at each closed label, the pairs whose address registers
    // are taken to be valid there (1), to be confirmed by every instruction
    // that falls or jumps into it. A pair found unknown on the way in is
    // struck off and the sweep runs again.
    std::unordered_map<const source_item*, pair_array>* valid_at_label = nullptr;
    bool struck_off = false;
    bool falls_through = false;  // the instruction before the next item
    bool after_label = false;
    pair_array before_labels{};  // the state falling into a run of labels
    pushed_pairs pushed;         // under fast

    void visit_label(source_item& label) {
        pushed.clear();
        label.pairs_addressed.fill(0);
        if (!valid_at_label) {
            state.fill(PAIR_ADDR_UNKNOWN);
            return;
        }
        if (!after_label) {
            before_labels = state;
            state.fill(PAIR_ADDR_VALID);
            after_label = true;
        }
        auto found = valid_at_label->find(&label);
        const pair_array used_at_once = pairs_used_at_once(label);
        for (std::size_t r = 0; r < state.size(); ++r) {
            const bool valid = found != valid_at_label->end() && found->second[r];
            // Falling in without the address, the address is computed once
            // just before the label (marked on the label) instead of at
            // every pass through the uses after it.
            if (valid && falls_through && before_labels[r] == PAIR_ADDR_UNKNOWN && used_at_once[r]) {
                label.pairs_addressed[r] = 1;
                before_labels[r] = PAIR_ADDR_VALID;
            }
            if (valid && falls_through) enter_label(found->second, r, before_labels[r]);
            if (!valid) state[r] = PAIR_ADDR_UNKNOWN;
        }
    }

    // Control enters a label taken to have the address of pair r valid,
    // with r in state `entering`: loads still waiting must follow.
    void enter_label(pair_array& valid, std::size_t r, std::int8_t entering) {
        if (entering == PAIR_ADDR_UNKNOWN) {
            valid[r] = 0;
            struck_off = true;
            return;
        }
        for (source_item* load : waiting[r]) follow(*load);
        waiting[r].clear();
    }

    void visit_jump_into_label(const source_item& item, mnemonic_id mnemonic) {
        const bool conditional = effect_of(item).conditional;
        const source_item* label = targets_label(transfer_target(item, conditional),
                                                 transfer_target_shape(item, conditional));
        auto found = label ? valid_at_label->find(label) : valid_at_label->end();
        if (found == valid_at_label->end()) return;
        for (std::size_t r = 0; r < state.size(); ++r) {
            if (!found->second[r]) continue;
            std::int8_t entering = item.pair_address_state[r];
            if (mnemonic == MNEMONIC_DJNZ && r == bc_register) entering = PAIR_ADDR_UNKNOWN;
            enter_label(found->second, r, entering);
        }
    }

    static bool can_fall_through(const source_item& item, mnemonic_id mnemonic) {
        switch (mnemonic) {
        case MNEMONIC_JP: case MNEMONIC_JR: return !item.operand2.empty();
        case MNEMONIC_RET: return !item.operand1.empty();
        case MNEMONIC_RETI: return false;
        default: return true;
        }
    }

    void visit_instruction(source_item& item) {
        const mnemonic_id mnemonic = item.mnemonic;
        const operand_shape& first = item.shape1;
        const operand_shape& second = item.shape2;
        const bool second_is_constant = is_constant_value(second, item);

        pair_array addressed{};
        if (first.kind == OPERAND_INDIRECT) addressed[index_of(first.reg)] = 1;
        if (second.kind == OPERAND_INDIRECT) addressed[index_of(second.reg)] = 1;
        mark_implied_pointers(item, addressed);
        item.pairs_addressed = addressed;

        for (std::int8_t& entry : state) {
            if (entry == PAIR_ADDR_SET) entry = PAIR_ADDR_CARRIED;
        }
        if (loads_constant_pair(mnemonic, first, second_is_constant)) {
            state[index_of(first.reg)] = PAIR_ADDR_SET;
            // Under fast: no use after this load sees what the loads and
            // steps still waiting gave the pair, so none of them need follow.
            if (options.fast) waiting[index_of(first.reg)].clear();
        }
        // Stepping a pair whose address register is not valid leaves it so.
        if ((mnemonic == MNEMONIC_INC || mnemonic == MNEMONIC_DEC) &&
            first.kind == OPERAND_REG16 && state[index_of(first.reg)] != PAIR_ADDR_UNKNOWN) {
            state[index_of(first.reg)] = PAIR_ADDR_SET;
        }
        if (adds_pair_to_other(item, mnemonic, first, second) &&
            state[index_of(first.reg)] != PAIR_ADDR_UNKNOWN) {
            state[index_of(first.reg)] = PAIR_ADDR_SET;
        }
        item.pair_address_state = state;
        settle_waiting_loads(item);
        if (valid_at_label) {
            if (mnemonic == MNEMONIC_JP || mnemonic == MNEMONIC_JR || mnemonic == MNEMONIC_CALL ||
                mnemonic == MNEMONIC_DJNZ) {
                visit_jump_into_label(item, mnemonic);
            }
            falls_through = can_fall_through(item, mnemonic);
            after_label = false;
        }
        if (options.fast && apply_kept_pointer_rules(item, mnemonic, first)) return;
        apply_pair_rules(item, mnemonic, first, second, second_is_constant, state);
    }

    // Under fast, where an address register survives what the rules above
    // give up on; true when the state is settled here.
    bool apply_kept_pointer_rules(const source_item& item, mnemonic_id mnemonic,
                                  const operand_shape& first) {
        const bool exchanges = exchanges_de_and_hl(mnemonic, item);
        pushed.note_address_writes(mnemonic, item, exchanges);
        if (ends_pushed_stretch(mnemonic, item)) pushed.clear();
        if (exchanges) {
            std::swap(waiting[de_register], waiting[hl_register]);
            std::swap(state[de_register], state[hl_register]);
            return true;
        }
        const int pair = first.kind == OPERAND_REG16 ? first.reg : -1;
        switch (mnemonic) {
        case MNEMONIC_CALL: {
            if (!targets_system_call(item)) return false;
            const pair_array changed = pairs_changed_by_system_call(item);
            for (std::size_t r = 0; r < state.size(); ++r) {
                if (changed[r]) state[r] = PAIR_ADDR_UNKNOWN;
            }
            return true;
        }
        case MNEMONIC_PUSH: {
            pushed_pair slot;
            if (pair >= 0) {
                slot.reg = pair;
                slot.state = state[index_of(pair)];
                slot.waiting = waiting[index_of(pair)];
            }
            pushed.push(std::move(slot));
            return false;
        }
        case MNEMONIC_POP: {
            // A pop matched with a push of the same stretch meets the pushed
            // word, never a return address.
            pushed_pair slot;
            if (!pushed.pop_unmoved(pair, slot) || pair < 0) return false;
            state[index_of(pair)] = slot.state;
            waiting[index_of(pair)] = std::move(slot.waiting);
            return true;
        }
        default:
            return false;
        }
    }

    void settle_waiting_loads(source_item& item) {
        for (std::size_t r = 0; r < state.size(); ++r) {
            std::vector<source_item*>& loads = waiting[r];
            if (item.pair_address_state[r] == PAIR_ADDR_UNKNOWN) {
                loads.clear();
            } else if (item.pairs_addressed[r]) {
                for (source_item* load : loads) follow(*load);
                loads.clear();
            }
            // A raised entry is as far from unknown as it was before, so
            // raising never moves the end of another load's search.
            if (item.pair_address_state[r] == PAIR_ADDR_SET) loads.push_back(&item);
        }
    }
};

// One sweep; under fast, with the pairs taken as valid at closed labels.
// Returns false when a label's pair had to be struck off.
bool sweep(std::unordered_map<const source_item*, pair_array>* valid_at_label) {
    pair_tracking_state tracking;
    tracking.valid_at_label = valid_at_label;
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->kind == ITEM_LABEL) tracking.visit_label(*item);
        if (item->kind == ITEM_INSTRUCTION) tracking.visit_instruction(*item);
    }
    // Loads still waiting at the end are not needed: they stay PAIR_ADDR_SET.
    return !tracking.struck_off;
}

// The pairs whose addresses the instructions after a label compute with
// __ADDR, up to the first jump or return that does not fall through, and
// the labels that those instructions fall or jump into.
constexpr int label_look_ahead = 64;

struct label_window {
    pair_array computed{};
    std::vector<const source_item*> labels_entered;
};

label_window window_after(const source_item& label) {
    label_window window;
    int left = label_look_ahead;
    for (const source_item* item = label.next; item && left > 0; item = item->next) {
        if (item->kind == ITEM_LABEL) window.labels_entered.push_back(item);
        if (item->kind != ITEM_INSTRUCTION) continue;
        --left;
        for (std::size_t r : {bc_register, de_register, hl_register, ix_register, iy_register}) {
            if (item->pairs_addressed[r] && item->pair_address_state[r] == PAIR_ADDR_UNKNOWN) {
                window.computed[r] = 1;
            }
        }
        const mnemonic_id mnemonic = item->mnemonic;
        if (mnemonic == MNEMONIC_JP || mnemonic == MNEMONIC_JR || mnemonic == MNEMONIC_DJNZ) {
            const bool conditional = effect_of(*item).conditional;
            const source_item* target = targets_label(transfer_target(*item, conditional),
                                                      transfer_target_shape(*item, conditional));
            if (target) {
                window.labels_entered.push_back(target);
            }
        }
        if (!pair_tracking_state::can_fall_through(*item, mnemonic)) break;
    }
    return window;
}

// A pair is wanted valid at a closed label when the code a little after it,
// or after a label it leads into, would compute the pair's address.
std::unordered_map<const source_item*, pair_array> wanted_at_closed_labels() {
    // In list order, so that the rounds, if they are cut short, end the same
    // way in every run.
    std::vector<std::pair<const source_item*, label_window>> windows;
    std::unordered_map<const source_item*, pair_array> wanted;
    for (const source_item* item = item_list.head; item; item = item->next) {
        if (item->kind != ITEM_LABEL || !item->closed_label) continue;
        windows.emplace_back(item, window_after(*item));
        wanted[item] = windows.back().second.computed;
    }
    for (int round = 0, changed = 1; changed && round < label_look_ahead; ++round) {
        changed = 0;
        for (auto& [label, window] : windows) {
            pair_array& mine = wanted[label];
            for (const source_item* entered : window.labels_entered) {
                auto found = wanted.find(entered);
                if (found == wanted.end()) continue;
                for (std::size_t r = 0; r < mine.size(); ++r) {
                    if (found->second[r] && !mine[r]) {
                        mine[r] = 1;
                        changed = 1;
                    }
                }
            }
        }
    }
    std::erase_if(wanted, [](const auto& entry) { return entry.second == pair_array{}; });
    return wanted;
}

// Each failed sweep strikes off at least one pair at one label; past a few
// sweeps the labels are given up, as without fast.
constexpr int label_sweeps = 12;

}  // namespace

void track_register_pairs() {
    if (!options.fast) {
        sweep(nullptr);
        return;
    }
    // Without labels first: a pair is taken as valid at a label only where
    // a pointer use a little after it would otherwise compute its address.
    sweep(nullptr);
    std::unordered_map<const source_item*, pair_array> valid_at_label = wanted_at_closed_labels();
    for (int i = 0; i < label_sweeps; ++i) {
        if (sweep(&valid_at_label)) return;
    }
    valid_at_label.clear();
    sweep(&valid_at_label);
}

}  // namespace zedmorph
