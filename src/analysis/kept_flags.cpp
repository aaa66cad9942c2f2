#include "analysis/kept_flags.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/instruction_flow.h"
#include "analysis/jump_target.h"
#include "analysis/operand_shape.h"
#include "codegen/conditions.h"
#include "codegen/mnemonic.h"
#include "core/item_list.h"
#include "core/nocase.h"

namespace zedmorph {

namespace {

// The flags followed one group at a time.
constexpr std::uint8_t GROUP_NONE = 0;
constexpr std::uint8_t GROUP_CARRY = 1;
constexpr std::uint8_t GROUP_SIGN_ZERO = 2;
constexpr std::uint8_t GROUP_ALL = 3;

struct flag_use {
    std::uint8_t reads = GROUP_NONE;
    std::uint8_t writes = GROUP_NONE;
    std::uint8_t kept = GROUP_NONE;  // what the instruction may keep
    flow_kind flow = FLOW_NEXT;
    const source_item* target = nullptr;  // the label of a transfer
};

std::uint8_t condition_group(std::string_view condition) {
    return equals_nocase(condition, "c") || equals_nocase(condition, "nc") ? GROUP_CARRY
                                                                            : GROUP_SIGN_ZERO;
}

// A jump or call to a label goes there; a jump or call of the support
// library comes back with flags of its own; any other target may read
// every flag.
flag_use transfer(const source_item& item, mnemonic_id mnemonic) {
    const bool conditional = !condition_skip_branch(item.operand1).empty();
    const item_text& target = conditional ? item.operand2 : item.operand1;
    flag_use use;
    if (conditional) use.reads = condition_group(item.operand1);
    if (mnemonic == MNEMONIC_RET) {
        use.flow = conditional ? FLOW_RETURN_BRANCH : FLOW_RETURN;
        return use;
    }
    if (!conditional && targets_system_call(target)) return {GROUP_NONE, GROUP_ALL};
    use.flow = FLOW_ANYWHERE;
    if (const source_item* label = targets_label(target)) {
        use.target = label;
        if (mnemonic == MNEMONIC_CALL) {
            use.flow = conditional ? FLOW_CALL_BRANCH : FLOW_CALL;
        } else {
            use.flow = conditional || mnemonic == MNEMONIC_DJNZ ? FLOW_BRANCH : FLOW_JUMP;
        }
    }
    return use;
}

flag_use use_of(const source_item& item, operand_shapes& shapes) {
    const mnemonic_id mnemonic = find_mnemonic(item.text);
    switch (mnemonic) {
    case MNEMONIC_RET: case MNEMONIC_JP: case MNEMONIC_JR: case MNEMONIC_CALL:
    case MNEMONIC_DJNZ:
        return transfer(item, mnemonic);
    case MNEMONIC_RETI:
        return {GROUP_NONE, GROUP_NONE, GROUP_NONE, FLOW_RETURN};
    case MNEMONIC_RST:
        return {GROUP_NONE, GROUP_NONE, GROUP_NONE, FLOW_ANYWHERE};
    case MNEMONIC_ADC: case MNEMONIC_SBC: case MNEMONIC_RL: case MNEMONIC_RR:
        return {GROUP_CARRY, GROUP_ALL};
    case MNEMONIC_RLA: case MNEMONIC_RRA:
        return {GROUP_CARRY, GROUP_CARRY, GROUP_SIGN_ZERO};
    case MNEMONIC_RLCA: case MNEMONIC_RRCA:
        return {GROUP_NONE, GROUP_CARRY, GROUP_SIGN_ZERO};
    case MNEMONIC_CCF:
        return {GROUP_CARRY, GROUP_CARRY};
    case MNEMONIC_SCF:
        return {GROUP_NONE, GROUP_CARRY};
    case MNEMONIC_ADD:
        return {GROUP_NONE, shapes.of(item.operand1).kind == OPERAND_REG16 ? GROUP_CARRY
                                                                          : GROUP_ALL};
    case MNEMONIC_INC: case MNEMONIC_DEC: {
        const operand_kind kind = shapes.of(item.operand1).kind;
        if (kind != OPERAND_REG8 && kind != OPERAND_INDIRECT) return {};
        return {GROUP_NONE, GROUP_SIGN_ZERO, GROUP_CARRY};
    }
    case MNEMONIC_BIT:
        return {GROUP_NONE, GROUP_SIGN_ZERO, GROUP_CARRY};
    case MNEMONIC_CPI: case MNEMONIC_CPD: case MNEMONIC_CPIR: case MNEMONIC_CPDR:
    case MNEMONIC_RLD: case MNEMONIC_RRD:
        return {GROUP_NONE, GROUP_SIGN_ZERO};
    case MNEMONIC_SUB: case MNEMONIC_AND: case MNEMONIC_OR: case MNEMONIC_XOR: case MNEMONIC_CP:
    case MNEMONIC_NEG: case MNEMONIC_RLC: case MNEMONIC_RRC: case MNEMONIC_SLA:
    case MNEMONIC_SRA: case MNEMONIC_SRL:
        return {GROUP_NONE, GROUP_ALL};
    case MNEMONIC_PUSH:
        return {shapes.of(item.operand1).kind == OPERAND_AF ? GROUP_ALL : GROUP_NONE, GROUP_NONE};
    case MNEMONIC_POP:
        return {GROUP_NONE, shapes.of(item.operand1).kind == OPERAND_AF ? GROUP_ALL : GROUP_NONE};
    case MNEMONIC_EX:
        return shapes.of(item.operand1).kind == OPERAND_AF ? flag_use{GROUP_ALL, GROUP_ALL}
                                                           : flag_use{};
    default:
        return {};
    }
}

// Flag groups over the instructions' flow graph, one bit a group: a value
// only grows, at most twice per instruction.
struct flag_flow {
    instruction_flow graph;
    std::vector<flag_use> uses;
    std::vector<std::uint8_t> live_in;  // groups that may be read from here on
    std::uint8_t live_after_return = GROUP_NONE;

    void build() {
        operand_shapes shapes;
        graph = build_instruction_flow([&](const source_item& item) {
            uses.push_back(use_of(item, shapes));
            return flow_step{uses.back().flow, uses.back().target};
        });
    }

    std::uint8_t live_out(std::size_t i) const {
        return read_after(graph, live_in, live_after_return, GROUP_ALL, i);
    }

    void solve() {
        live_in.assign(graph.code.size() + 1, GROUP_NONE);
        auto grow = [&](std::size_t i) {
            const flag_use& use = uses[i];
            const auto in = static_cast<std::uint8_t>(use.reads | (live_out(i) & ~use.writes));
            if ((in | live_in[i]) == live_in[i]) return false;
            live_in[i] |= in;
            return true;
        };
        auto grow_after_return = [&](std::size_t i) {
            if ((live_after_return | live_in[i]) == live_after_return) return false;
            live_after_return |= live_in[i];
            return true;
        };
        solve_backwards(graph, grow, grow_after_return);
    }
};

}  // namespace

void find_kept_flags() {
    flag_flow flow;
    flow.build();
    flow.solve();
    for (std::size_t i = 0; i < flow.graph.code.size(); ++i) {
        flow.graph.code[i]->keep_flags = (flow.uses[i].kept & flow.live_out(i)) != 0 ? 1 : 0;
    }
}

}  // namespace zedmorph
