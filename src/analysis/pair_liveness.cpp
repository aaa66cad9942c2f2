#include "analysis/pair_liveness.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/instruction_flow.h"
#include "analysis/jump_target.h"
#include "analysis/kept_pointers.h"
#include "core/item_list.h"
#include "z80/effects.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

// One bit for each byte of each pair: bit 2r the low byte of the pair in
// data register r, bit 2r+1 its high byte (BC in d2 to IY in d6).
using pair_halves = std::uint16_t;
constexpr pair_halves every_half = 0x3FF0;

pair_halves halves_of_pair(int reg) {
    if (reg < 2 || reg > 6) return 0;
    return static_cast<pair_halves>(3u << (2 * reg));
}

pair_halves half_of(int reg, int part) {
    if (part == PART_LOW || part == PART_HIGH) {
        return static_cast<pair_halves>(halves_of_pair(reg) & (part == PART_LOW ? 0x5555 : 0xAAAA));
    }
    return halves_of_pair(reg);
}

// DE and HL change places: D with H, E with L.
pair_halves exchange_de_and_hl(pair_halves halves) {
    const pair_halves de = halves_of_pair(3);
    const pair_halves hl = halves_of_pair(4);
    const auto moved = static_cast<pair_halves>(((halves & de) << 2) | ((halves & hl) >> 2));
    return static_cast<pair_halves>((halves & ~(de | hl)) | moved);
}

struct pair_use {
    pair_halves reads = 0;
    pair_halves writes = 0;  // written whole, without reading them
    bool exchanges = false;  // ex de,hl
    flow_step step;
};

// What the translation of an operand reads of the pairs: a byte of a pair
// counts as the whole pair, as a translation may take the word; a pointer
// whose address register is valid reads no data register.
pair_halves read_by(const source_item& item, const operand_shape& operand) {
    switch (operand.kind) {
    case OPERAND_REG8: case OPERAND_REG16:
        return halves_of_pair(operand.reg);
    case OPERAND_INDIRECT:
        if (item.pair_address_state[static_cast<std::size_t>(operand.reg)] != PAIR_ADDR_UNKNOWN) {
            return 0;
        }
        return halves_of_pair(operand.reg);
    default:
        return 0;
    }
}

// Where control goes on; a system call comes back to the next instruction,
// and a return goes where every pair may be read.
flow_step flow_of(const source_item& item, const instruction_effect& effect) {
    if (effect.transfer == TRANSFER_RESTART || effect.transfer == TRANSFER_INTERRUPT_RETURN) {
        return {FLOW_ANYWHERE};
    }
    if (!is_transfer(effect.transfer)) return {};
    const bool conditional = effect.conditional;
    if (effect.transfer == TRANSFER_RETURN) {
        return {conditional ? FLOW_RETURN_BRANCH : FLOW_RETURN};
    }
    const item_text target = transfer_target(item, conditional);
    const operand_shape& shape = transfer_target_shape(item, conditional);
    if (effect.transfer == TRANSFER_CALL && targets_system_call(target, shape)) return {};
    std::uint32_t label = no_label;
    if (item.operand_patched || !targets_label_id(target, shape, label)) return {FLOW_ANYWHERE};
    if (effect.transfer == TRANSFER_CALL) {
        return {conditional ? FLOW_CALL_BRANCH : FLOW_CALL, label};
    }
    const bool branches = conditional || effect.transfer == TRANSFER_LOOP;
    return {branches ? FLOW_BRANCH : FLOW_JUMP, label};
}

bool calls_system(const source_item& item, const instruction_effect& effect) {
    if (effect.transfer != TRANSFER_CALL) return false;
    return targets_system_call(transfer_target(item, effect.conditional),
                               transfer_target_shape(item, effect.conditional));
}

// The pairs whose addresses are computed just before the labels in front
// of the instruction, for control falling into them.
pair_halves read_at_labels_before(const source_item& item) {
    pair_halves reads = 0;
    for (const source_item* other = item.prev; other && other->kind != ITEM_INSTRUCTION;
         other = other->prev) {
        if (other->kind != ITEM_LABEL) continue;
        for (int r = 2; r <= 6; ++r) {
            if (other->pairs_addressed[static_cast<std::size_t>(r)]) reads |= halves_of_pair(r);
        }
    }
    return reads;
}

// The instructions modelled one by one; any other reads every pair.
pair_use use_of(const source_item& item) {
    const instruction_effect effect = effect_of(item);
    pair_use use;
    use.step = flow_of(item, effect);
    const operand_shape& first = item.shape1;
    const operand_shape& second = item.shape2;
    const auto operands = static_cast<pair_halves>(read_by(item, first) | read_by(item, second));
    switch (item.mnemonic) {
    case MNEMONIC_LD:
        if (first.kind == OPERAND_REG16 || (first.kind == OPERAND_REG8 && first.reg != 7)) {
            use.writes = half_of(first.reg, first.kind == OPERAND_REG8 ? first.part : PART_WORD);
            use.reads = read_by(item, second);
        } else {
            use.reads = operands;
        }
        break;
    case MNEMONIC_POP:
        if (first.kind == OPERAND_REG16) use.writes = halves_of_pair(first.reg);
        break;
    // A step of a pair reads the pair only for a value read later.
    case MNEMONIC_INC: case MNEMONIC_DEC:
        if (first.kind != OPERAND_REG16) use.reads = operands;
        break;
    case MNEMONIC_EX:
        use.exchanges = exchanges_de_and_hl(MNEMONIC_EX, item);
        if (!use.exchanges) use.reads = every_half;
        break;
    case MNEMONIC_DJNZ:
        use.reads = halves_of_pair(2);
        break;
    case MNEMONIC_JP: case MNEMONIC_JR: case MNEMONIC_RET:
        break;
    case MNEMONIC_CALL:
        if (calls_system(item, effect)) use.reads = every_half;
        break;
    case MNEMONIC_PUSH: case MNEMONIC_ADD: case MNEMONIC_ADC: case MNEMONIC_SBC:
    case MNEMONIC_SUB: case MNEMONIC_AND: case MNEMONIC_OR: case MNEMONIC_XOR: case MNEMONIC_CP:
    case MNEMONIC_BIT: case MNEMONIC_SET: case MNEMONIC_RES: case MNEMONIC_RL: case MNEMONIC_RLC:
    case MNEMONIC_RR: case MNEMONIC_RRC: case MNEMONIC_SLA: case MNEMONIC_SRA: case MNEMONIC_SRL:
    case MNEMONIC_RLA: case MNEMONIC_RLCA: case MNEMONIC_RRA: case MNEMONIC_RRCA:
    case MNEMONIC_CPL: case MNEMONIC_NEG: case MNEMONIC_CCF: case MNEMONIC_SCF:
    case MNEMONIC_NOP: case MNEMONIC_DI: case MNEMONIC_EI: case MNEMONIC_IM:
        use.reads = operands;
        break;
    default:
        use.reads = every_half;
        break;
    }
    // A malformed operand may leave the instruction untranslated.
    if (first.malformed || second.malformed) {
        use.reads = every_half;
        use.writes = 0;
        use.exchanges = false;
    }
    use.reads = static_cast<pair_halves>((use.reads | read_at_labels_before(item)) & every_half);
    return use;
}

// The halves of each pair that may be read before they are written, over
// the instructions' flow graph; a return, the end of the program and a
// jump not followed read them all.
struct pair_value_flow {
    instruction_flow graph;
    std::vector<pair_use> uses;
    std::vector<pair_halves> live_in;

    void build() {
        graph = build_instruction_flow([&](const source_item& item) {
            uses.push_back(use_of(item));
            return uses.back().step;
        });
    }

    pair_halves live_out(std::size_t i) const {
        return read_after(graph, live_in, every_half, every_half, i);
    }

    void solve() {
        live_in.assign(graph.code.size() + 1, 0);
        live_in.back() = every_half;
        auto grow = [&](std::size_t i) {
            const pair_use& use = uses[i];
            pair_halves out = live_out(i);
            if (use.exchanges) out = exchange_de_and_hl(out);
            const auto in = static_cast<pair_halves>(live_in[i] | use.reads | (out & ~use.writes));
            if (in == live_in[i]) return false;
            live_in[i] = in;
            return true;
        };
        // Every return already reads every pair.
        solve_backwards(graph, grow, [](std::size_t) { return false; });
    }
};

// ld rr,nn or inc rr, dec rr, where the address register follows the pair:
// the pair it loads or steps, or -1.
int pair_followed(const source_item& item) {
    const operand_shape& first = item.shape1;
    if (first.kind != OPERAND_REG16 || item.operand_patched) return -1;
    const bool loads_constant = item.mnemonic == MNEMONIC_LD && item.shape2.kind == OPERAND_VALUE;
    const bool steps = item.mnemonic == MNEMONIC_INC || item.mnemonic == MNEMONIC_DEC;
    if (!loads_constant && !steps) return -1;
    const std::size_t pair = static_cast<std::size_t>(first.reg);
    return item.pair_address_state[pair] == PAIR_ADDR_FOLLOW ? first.reg : -1;
}

}  // namespace

void mark_dead_pair_values() {
    pair_value_flow flow;
    flow.build();
    flow.solve();
    for (std::size_t i = 0; i < flow.graph.code.size(); ++i) {
        source_item& item = *flow.graph.code[i];
        item.pair_value_dead = 0;
        const int pair = pair_followed(item);
        if (pair >= 0 && !(flow.live_out(i) & halves_of_pair(pair))) item.pair_value_dead = 1;
    }
}

}  // namespace zedmorph
