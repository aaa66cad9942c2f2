#include "analysis/kept_flags.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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

// Where control goes after an instruction: on to the next one; there or to
// a label; only to a label; into a routine at a label (and, by its return,
// on to the next one), perhaps; back to any instruction after a call,
// perhaps; or somewhere that may read every flag (a jump through a register
// or to an address that is no label, a restart into the ROM).
enum flow_kind : std::uint8_t {
    FLOW_NEXT,
    FLOW_BRANCH,
    FLOW_JUMP,
    FLOW_CALL,
    FLOW_CALL_BRANCH,
    FLOW_RETURN,
    FLOW_RETURN_BRANCH,
    FLOW_EXIT,
};

struct flag_use {
    std::uint8_t reads = GROUP_NONE;
    std::uint8_t writes = GROUP_NONE;
    flow_kind flow = FLOW_NEXT;
    const source_item* target = nullptr;  // the label of a branch or jump
    std::uint8_t kept = GROUP_NONE;       // what the instruction may keep
};

std::uint8_t condition_group(const std::string& condition) {
    return equals_nocase(condition, "c") || equals_nocase(condition, "nc") ? GROUP_CARRY
                                                                            : GROUP_SIGN_ZERO;
}

// A jump or call to a label goes there; a jump or call of the support
// library comes back with flags of its own; any other target may read
// every flag.
flag_use transfer(const source_item& item, mnemonic_id mnemonic) {
    const bool conditional = !condition_skip_branch(item.operand1).empty();
    const std::string& target = conditional ? item.operand2 : item.operand1;
    flag_use use;
    if (conditional) use.reads = condition_group(item.operand1);
    if (mnemonic == MNEMONIC_RET) {
        use.flow = conditional ? FLOW_RETURN_BRANCH : FLOW_RETURN;
        return use;
    }
    if (!conditional && targets_system_call(target)) return {GROUP_NONE, GROUP_ALL, FLOW_NEXT};
    use.flow = FLOW_EXIT;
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
        return {GROUP_NONE, GROUP_NONE, FLOW_RETURN};
    case MNEMONIC_RST:
        return {GROUP_NONE, GROUP_NONE, FLOW_EXIT};
    case MNEMONIC_ADC: case MNEMONIC_SBC: case MNEMONIC_RL: case MNEMONIC_RR:
        return {GROUP_CARRY, GROUP_ALL};
    case MNEMONIC_RLA: case MNEMONIC_RRA:
        return {GROUP_CARRY, GROUP_CARRY, FLOW_NEXT, nullptr, GROUP_SIGN_ZERO};
    case MNEMONIC_RLCA: case MNEMONIC_RRCA:
        return {GROUP_NONE, GROUP_CARRY, FLOW_NEXT, nullptr, GROUP_SIGN_ZERO};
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
        return {GROUP_NONE, GROUP_SIGN_ZERO, FLOW_NEXT, nullptr, GROUP_CARRY};
    }
    case MNEMONIC_BIT:
        return {GROUP_NONE, GROUP_SIGN_ZERO, FLOW_NEXT, nullptr, GROUP_CARRY};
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

bool has_target(flow_kind flow) {
    return flow == FLOW_BRANCH || flow == FLOW_JUMP || flow == FLOW_CALL ||
           flow == FLOW_CALL_BRANCH;
}

// The program as a flow graph of its instructions: each label stands for
// the instruction after it (or the end of the program). Routines are not
// told apart: a return may go back after any call of the program. The end
// of the program and a return that no call of the program leads back from
// (to the shell) read no flag.
struct flag_flow {
    std::vector<source_item*> code;
    std::vector<flag_use> uses;
    std::vector<std::size_t> targets;  // index of the target's instruction
    std::vector<std::uint8_t> live_in;  // groups that may be read from here on
    std::uint8_t live_after_return = GROUP_NONE;
    // The instructions whose live_out reads live_in[j], for each j; a return
    // reads live_after_return, which the instruction after each call feeds.
    std::vector<std::vector<std::size_t>> readers_of;
    std::vector<std::size_t> returns;
    std::vector<bool> feeds_return;

    void build() {
        std::unordered_map<const source_item*, std::size_t> label_position;
        std::vector<const source_item*> waiting_labels;
        operand_shapes shapes;
        for (source_item* item = item_list.head; item; item = item->next) {
            if (item->kind == ITEM_LABEL) waiting_labels.push_back(item);
            if (item->kind != ITEM_INSTRUCTION) continue;
            for (const source_item* label : waiting_labels) label_position[label] = code.size();
            waiting_labels.clear();
            code.push_back(item);
            uses.push_back(use_of(*item, shapes));
        }
        for (const source_item* label : waiting_labels) label_position[label] = code.size();
        for (flag_use& use : uses) {
            auto found = use.target ? label_position.find(use.target) : label_position.end();
            if (has_target(use.flow) && found == label_position.end()) use.flow = FLOW_EXIT;
            targets.push_back(found == label_position.end() ? code.size() : found->second);
        }
    }

    std::uint8_t live_out(std::size_t i) const {
        switch (uses[i].flow) {
        case FLOW_NEXT: return live_in[i + 1];
        case FLOW_BRANCH: case FLOW_CALL_BRANCH: return live_in[i + 1] | live_in[targets[i]];
        case FLOW_JUMP: case FLOW_CALL: return live_in[targets[i]];
        case FLOW_RETURN: return live_after_return;
        case FLOW_RETURN_BRANCH: return live_in[i + 1] | live_after_return;
        default: return GROUP_ALL;
        }
    }

    bool is_call(std::size_t i) const {
        return uses[i].flow == FLOW_CALL || uses[i].flow == FLOW_CALL_BRANCH;
    }

    void link() {
        readers_of.assign(code.size() + 1, {});
        feeds_return.assign(code.size() + 1, false);
        for (std::size_t i = 0; i < code.size(); ++i) {
            const flow_kind flow = uses[i].flow;
            if (flow == FLOW_NEXT || flow == FLOW_BRANCH || flow == FLOW_CALL_BRANCH ||
                flow == FLOW_RETURN_BRANCH) {
                readers_of[i + 1].push_back(i);
            }
            if (has_target(flow)) readers_of[targets[i]].push_back(i);
            if (flow == FLOW_RETURN || flow == FLOW_RETURN_BRANCH) returns.push_back(i);
            if (is_call(i)) feeds_return[i + 1] = true;
        }
    }

    // A value only grows, at most twice per instruction: each time, the
    // instructions that read it are looked at again.
    void solve() {
        link();
        live_in.assign(code.size() + 1, GROUP_NONE);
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
            const flag_use& use = uses[i];
            const auto in = static_cast<std::uint8_t>(use.reads | (live_out(i) & ~use.writes));
            if ((in | live_in[i]) == live_in[i]) continue;
            live_in[i] |= in;
            for (std::size_t reader : readers_of[i]) look_again(reader);
            if (feeds_return[i] && (live_after_return | live_in[i]) != live_after_return) {
                live_after_return |= live_in[i];
                for (std::size_t ret : returns) look_again(ret);
            }
        }
    }
};

}  // namespace

void find_kept_flags() {
    flag_flow flow;
    flow.build();
    flow.solve();
    for (std::size_t i = 0; i < flow.code.size(); ++i) {
        flow.code[i]->keep_flags = (flow.uses[i].kept & flow.live_out(i)) != 0 ? 1 : 0;
    }
}

}  // namespace zedmorph
