#include "analysis/pair_tracking.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "codegen/operand.h"
#include "core/nocase.h"

namespace zedmorph {

namespace {

constexpr std::size_t bc_register = 2;
constexpr std::size_t de_register = 3;
constexpr std::size_t hl_register = 4;

bool is_one_of(std::string_view mnemonic, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        if (equals_nocase(mnemonic, name)) return true;
    }
    return false;
}

std::size_t index_of(int reg) { return static_cast<std::size_t>(reg); }

// The register of the byte that an instruction changes in place without the
// address register following it, or -1. Forms through a pointer are left to
// the rule that marks the pointer valid.
int byte_register_changed_in_place(std::string_view mnemonic, const operand_info& first,
                                   const operand_info& second) {
    if (is_one_of(mnemonic, {"rlc", "rrc", "rl", "rr", "sla", "sra", "srl", "in"})) {
        return first.kind == OPERAND_REG8 ? first.reg : -1;
    }
    if (is_one_of(mnemonic, {"set", "res"})) return second.kind == OPERAND_REG8 ? second.reg : -1;
    if (equals_nocase(mnemonic, "djnz")) return static_cast<int>(bc_register);
    return -1;
}

// The state left for the instructions after `mnemonic`; the first rule
// that applies wins.
void apply_pair_rules(std::string_view mnemonic, const operand_info& first,
                      const operand_info& second, pair_array& state) {
    if (is_one_of(mnemonic, {"ldi", "ldir", "ldd", "lddr"})) {
        state[bc_register] = PAIR_ADDR_UNKNOWN;
        state[de_register] = PAIR_ADDR_VALID;
        state[hl_register] = PAIR_ADDR_VALID;
        return;
    }
    if (equals_nocase(mnemonic, "ex")) {
        state[de_register] = PAIR_ADDR_UNKNOWN;
        state[hl_register] = PAIR_ADDR_UNKNOWN;
        return;
    }
    const bool is_ld = equals_nocase(mnemonic, "ld");
    const bool changes_first =
        (equals_nocase(mnemonic, "add") && first.kind == OPERAND_REG16) ||
        (is_one_of(mnemonic, {"inc", "dec"}) && first.kind == OPERAND_REG8) ||
        (equals_nocase(mnemonic, "pop") && first.kind == OPERAND_REG16) ||
        (is_ld && first.kind == OPERAND_REG16 && second.kind != OPERAND_VALUE) ||
        (is_ld && first.kind == OPERAND_REG8);
    if (changes_first) {
        state[index_of(first.reg)] = PAIR_ADDR_UNKNOWN;
        return;
    }
    if (equals_nocase(mnemonic, "call")) {
        state.fill(PAIR_ADDR_UNKNOWN);
        return;
    }
    // A jump target may be reached with other values in the pairs; an
    // address computed at a use stays right wherever control goes on.
    if (is_one_of(mnemonic, {"jp", "jr", "ret"})) {
        for (std::int8_t& entry : state) {
            if (entry == PAIR_ADDR_CARRIED) entry = PAIR_ADDR_UNKNOWN;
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

// First phase: the address state every instruction sees, walking forward.
struct pair_state_walk {
    pair_array state{};

    void visit_label() { state.fill(PAIR_ADDR_UNKNOWN); }

    void visit_instruction(source_item& item) {
        operand_info first = classify_operand(item.operand1);
        operand_info second = classify_operand(item.operand2);
        const std::string_view mnemonic = item.text;

        item.pairs_addressed.fill(0);
        if (first.kind == OPERAND_INDIRECT) item.pairs_addressed[index_of(first.reg)] = 1;
        if (second.kind == OPERAND_INDIRECT) item.pairs_addressed[index_of(second.reg)] = 1;

        for (std::int8_t& entry : state) {
            if (entry == PAIR_ADDR_SET) entry = PAIR_ADDR_CARRIED;
        }
        if (equals_nocase(mnemonic, "ld") && first.kind == OPERAND_REG16 &&
            second.kind == OPERAND_VALUE) {
            state[index_of(first.reg)] = PAIR_ADDR_SET;
        }
        // Stepping a pair whose address register is not valid leaves it so.
        if (is_one_of(mnemonic, {"inc", "dec"}) && first.kind == OPERAND_REG16 &&
            state[index_of(first.reg)] != PAIR_ADDR_UNKNOWN) {
            state[index_of(first.reg)] = PAIR_ADDR_SET;
        }
        item.pair_address_state = state;
        apply_pair_rules(mnemonic, first, second, state);
    }
};

// Second phase, walking backward: for every register, whether the first
// instruction after the current item that either sees the state drop to
// unknown or uses the pair as a pointer is a use. That is the answer of a
// forward search from every load, found for all of them in one sweep.
struct pair_need_walk {
    pair_array needed_after{};

    void visit_instruction(source_item& item) {
        for (std::size_t r = 0; r < item.pair_address_state.size(); ++r) {
            std::int8_t& entry = item.pair_address_state[r];
            if (entry == PAIR_ADDR_SET && needed_after[r]) entry = PAIR_ADDR_FOLLOW;
            // Raising SET to FOLLOW keeps the entry non-zero, so it does not
            // change what an earlier search would find here.
            if (entry == PAIR_ADDR_UNKNOWN) {
                needed_after[r] = 0;
            } else if (item.pairs_addressed[r]) {
                needed_after[r] = 1;
            }
        }
    }
};

}  // namespace

void track_register_pairs() {
    pair_state_walk forward;
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->kind == ITEM_LABEL) forward.visit_label();
        if (item->kind == ITEM_INSTRUCTION) forward.visit_instruction(*item);
    }
    pair_need_walk backward;
    for (source_item* item = item_list.tail; item; item = item->prev) {
        if (item->kind == ITEM_INSTRUCTION) backward.visit_instruction(*item);
    }
}

}  // namespace zedmorph
