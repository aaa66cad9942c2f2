#include "analysis/kept_flags.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/instruction_flow.h"
#include "analysis/jump_target.h"
#include "core/item_list.h"
#include "z80/effects.h"

namespace zedmorph {

namespace {

struct flag_use {
    std::uint8_t reads = GROUP_NONE;
    std::uint8_t writes = GROUP_NONE;
    std::uint8_t kept = GROUP_NONE;  // what the instruction may keep
    flow_kind flow = FLOW_NEXT;
    std::uint32_t label = no_label;  // the label of a transfer, by its id
};

// A jump or call to a label goes there; a jump or call of the support
// library comes back with flags of its own; any other target may read
// every flag.
flag_use transfer(const source_item& item, const instruction_effect& effect) {
    const bool conditional = effect.conditional;
    flag_use use;
    use.reads = effect.reads;
    if (effect.transfer == TRANSFER_RETURN) {
        use.flow = conditional ? FLOW_RETURN_BRANCH : FLOW_RETURN;
        return use;
    }
    if (!conditional && targets_system_call(item)) return {GROUP_NONE, GROUP_ALL};
    use.flow = FLOW_ANYWHERE;
    if (targets_label_id(item, use.label)) {
        if (effect.transfer == TRANSFER_CALL) {
            use.flow = conditional ? FLOW_CALL_BRANCH : FLOW_CALL;
        } else {
            use.flow = conditional || effect.transfer == TRANSFER_LOOP ? FLOW_BRANCH : FLOW_JUMP;
        }
    }
    return use;
}

// Kept flags taken from the flag word every time need nothing here.
flag_use use_of(const source_item& item) {
    const instruction_effect effect = effect_of(item);
    switch (effect.transfer) {
    case TRANSFER_JUMP: case TRANSFER_CALL: case TRANSFER_RETURN: case TRANSFER_LOOP:
        return transfer(item, effect);
    case TRANSFER_INTERRUPT_RETURN:
        return {GROUP_NONE, GROUP_NONE, GROUP_NONE, FLOW_RETURN};
    case TRANSFER_RESTART:
        return {GROUP_NONE, GROUP_NONE, GROUP_NONE, FLOW_ANYWHERE};
    case TRANSFER_NONE:
        break;
    }
    return {effect.reads, effect.writes, effect.keeps_from_word ? GROUP_NONE : effect.keeps};
}

struct flag_groups_used {
    std::uint8_t reads;
    std::uint8_t writes;
    std::uint8_t kept;
};

// Flag groups over the instructions' flow graph, one bit a group: a value
// only grows, at most twice per instruction.
struct flag_flow {
    instruction_flow graph;
    // Only the groups: the flow and target go into the graph.
    std::vector<flag_groups_used> uses;
    std::vector<std::uint8_t> live_in;  // groups that may be read from here on
    std::uint8_t live_after_return = GROUP_NONE;

    void build() {
        // Sized once, as the graph's own lists are: grown by doubling, it
        // would hold up to twice its room at the run's peak.
        std::size_t instructions = 0;
        for (const source_item* item = item_list.head; item; item = item->next) {
            if (item->kind == ITEM_INSTRUCTION) ++instructions;
        }
        uses.reserve(instructions);
        graph = build_instruction_flow([&](const source_item& item) {
            const flag_use use = use_of(item);
            uses.push_back({use.reads, use.writes, use.kept});
            return flow_step{use.flow, use.label};
        });
    }

    std::uint8_t live_out(std::size_t i) const {
        return read_after(graph, live_in, live_after_return, GROUP_ALL, i);
    }

    void solve() {
        live_in.assign(graph.code.size() + 1, GROUP_NONE);
        auto grow = [&](std::size_t i) {
            const flag_groups_used& use = uses[i];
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
