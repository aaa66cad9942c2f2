#include "analysis/pair_tracking.h"

#include <array>
#include <cstddef>
#include <vector>

#include "analysis/operand_shape.h"
#include "analysis/patched_operands.h"
#include "codegen/mnemonic.h"

namespace zedmorph {

namespace {

constexpr std::size_t bc_register = 2;
constexpr std::size_t de_register = 3;
constexpr std::size_t hl_register = 4;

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
void mark_implied_pointers(mnemonic_id mnemonic, pair_array& addressed) {
    switch (mnemonic) {
    case MNEMONIC_LDI: case MNEMONIC_LDD:
        addressed[de_register] = 1;
        addressed[hl_register] = 1;
        return;
    case MNEMONIC_CPI: case MNEMONIC_CPIR: case MNEMONIC_CPD: case MNEMONIC_CPDR:
    case MNEMONIC_RLD: case MNEMONIC_RRD:
        addressed[hl_register] = 1;
        return;
    default:
        return;
    }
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

// ld rr,constant.
bool loads_constant_pair(mnemonic_id mnemonic, const operand_shape& first,
                         bool second_is_constant) {
    return mnemonic == MNEMONIC_LD && first.kind == OPERAND_REG16 && second_is_constant;
}

// The state left for the instructions after this one; the first rule that
// applies wins.
void apply_pair_rules(mnemonic_id mnemonic, const operand_shape& first,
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
    case MNEMONIC_JP: case MNEMONIC_JR: case MNEMONIC_RET: case MNEMONIC_RETI:
        for (std::int8_t& entry : state) {
            if (entry == PAIR_ADDR_CARRIED) entry = PAIR_ADDR_UNKNOWN;
        }
        return;
    default:
        break;
    }
    if (changes_first_register(mnemonic, first, second_is_constant)) {
        state[index_of(first.reg)] = PAIR_ADDR_UNKNOWN;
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

// One forward sweep. A load or step of a pair (PAIR_ADDR_SET) must become
// PAIR_ADDR_FOLLOW when, among the instructions after it, one that uses the
// pair as a pointer comes before one that sees the pair's state unknown.
// Instead of searching forward from every load, the loads whose search is
// still open wait per register, and the first instruction that ends their
// search settles all of them at once: each load waits and is settled once.
struct pair_tracking_state {
    pair_array state{};  // as the next instruction will see it
    std::array<std::vector<source_item*>, 8> waiting;
    operand_shapes shapes;

    void visit_label() { state.fill(PAIR_ADDR_UNKNOWN); }

    void visit_instruction(source_item& item) {
        const mnemonic_id mnemonic = find_mnemonic(item.text);
        const operand_shape first = shapes.of(item.operand1);
        const operand_shape second = shapes.of(item.operand2);
        const bool second_is_constant = is_constant_value(second, item);

        item.pairs_addressed.fill(0);
        if (first.kind == OPERAND_INDIRECT) item.pairs_addressed[index_of(first.reg)] = 1;
        if (second.kind == OPERAND_INDIRECT) item.pairs_addressed[index_of(second.reg)] = 1;
        mark_implied_pointers(mnemonic, item.pairs_addressed);

        for (std::int8_t& entry : state) {
            if (entry == PAIR_ADDR_SET) entry = PAIR_ADDR_CARRIED;
        }
        if (loads_constant_pair(mnemonic, first, second_is_constant)) {
            state[index_of(first.reg)] = PAIR_ADDR_SET;
        }
        // Stepping a pair whose address register is not valid leaves it so.
        if ((mnemonic == MNEMONIC_INC || mnemonic == MNEMONIC_DEC) &&
            first.kind == OPERAND_REG16 && state[index_of(first.reg)] != PAIR_ADDR_UNKNOWN) {
            state[index_of(first.reg)] = PAIR_ADDR_SET;
        }
        item.pair_address_state = state;
        settle_waiting_loads(item);
        apply_pair_rules(mnemonic, first, second, second_is_constant, state);
    }

    void settle_waiting_loads(source_item& item) {
        for (std::size_t r = 0; r < state.size(); ++r) {
            std::vector<source_item*>& loads = waiting[r];
            if (item.pair_address_state[r] == PAIR_ADDR_UNKNOWN) {
                loads.clear();
            } else if (item.pairs_addressed[r]) {
                for (source_item* load : loads) load->pair_address_state[r] = PAIR_ADDR_FOLLOW;
                loads.clear();
            }
            // A raised entry is as far from unknown as it was before, so
            // raising never moves the end of another load's search.
            if (item.pair_address_state[r] == PAIR_ADDR_SET) loads.push_back(&item);
        }
    }
};

}  // namespace

void track_register_pairs() {
    find_patched_operands();
    pair_tracking_state tracking;
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->kind == ITEM_LABEL) tracking.visit_label();
        if (item->kind == ITEM_INSTRUCTION) tracking.visit_instruction(*item);
    }
    // Loads still waiting at the end are not needed: they stay PAIR_ADDR_SET.
}

}  // namespace zedmorph
