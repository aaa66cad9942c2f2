// The program as a flow graph of its instructions, for the passes that
// follow a value backwards through jumps, calls and returns. Each label
// stands for the instruction after it (or the end of the program). Routines
// are not told apart: a return may go back after any call of the program.
// The end of the program and a return to the shell read nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/item_list.h"

namespace zedmorph {

// Where control goes after an instruction: on to the next one; there or to
// a label; only to a label; into a routine at a label (and, by its return,
// on to the next one), perhaps; back to any instruction after a call,
// perhaps; or somewhere not followed, which may read anything (a jump
// through a register or to an address that is no label, a restart).
enum flow_kind : std::uint8_t {
    FLOW_NEXT,
    FLOW_BRANCH,
    FLOW_JUMP,
    FLOW_CALL,
    FLOW_CALL_BRANCH,
    FLOW_RETURN,
    FLOW_RETURN_BRANCH,
    FLOW_ANYWHERE,
};

// A step's label: none.
constexpr std::uint32_t no_label = ~std::uint32_t{0};

// How one instruction passes control on, as a pass sees it; a transfer to a
// label also names the label, by its symbol id.
struct flow_step {
    flow_kind flow = FLOW_NEXT;
    std::uint32_t label = no_label;
};

// An instruction's place in the graph; four bytes, as the graph keeps
// several for every instruction and edge of the program.
using flow_index = std::uint32_t;

struct instruction_flow {
    std::vector<source_item*> code;  // the instructions of item_list in order
    // Each instruction's flow; a transfer to a label that stands nowhere in
    // the program goes anywhere.
    std::vector<flow_kind> flows;
    std::vector<flow_index> targets;  // the target's index (code.size(): none or the end)
    // For each index up to the end, the instructions that may go on there:
    // those of index i stand in predecessor_list from predecessor_start[i]
    // to predecessor_start[i + 1]. One flat list instead of a list per
    // instruction keeps a large program's graph a few bytes an edge.
    std::vector<flow_index> predecessor_start;
    std::vector<flow_index> predecessor_list;
    std::vector<flow_index> returns;
    // For each index up to the end: a call comes back there.
    std::vector<bool> after_call;

    std::span<const flow_index> predecessors(std::size_t i) const {
        return {predecessor_list.data() + predecessor_start[i],
                predecessor_list.data() + predecessor_start[i + 1]};
    }
};

// Builds the graph of item_list, asking `step_of` once for each instruction,
// in order.
instruction_flow build_instruction_flow(
    const std::function<flow_step(const source_item&)>& step_of);

// Solves backwards to a fixed point, starting with every instruction:
// `grow(i)` joins into instruction i what it may read and returns whether
// that grew; then the instructions before it are looked at again. When a
// point after a call grew, `grow_after_return(i)` joins it into what a
// return may read and says whether that grew, and then every return is
// looked at again. A value that can only grow a few times keeps this short.
void solve_backwards(const instruction_flow& graph,
                     const std::function<bool(std::size_t)>& grow,
                     const std::function<bool(std::size_t)>& grow_after_return);

// What may be read after instruction i: the join (by |) of what may be read
// where it may go on to; `anywhere` where it goes somewhere not followed.
template <typename Value, typename Values>
Value read_after(const instruction_flow& graph, const Values& live_in, Value live_after_return,
                 Value anywhere, std::size_t i) {
    const std::size_t next = i + 1;
    const std::size_t target = graph.targets[i];
    // Joined as unsigned bits, so that a bool value joins like the others.
    const auto join = [](Value a, Value b) {
        return static_cast<Value>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
    };
    switch (graph.flows[i]) {
    case FLOW_NEXT: return live_in[next];
    case FLOW_BRANCH: case FLOW_CALL_BRANCH: return join(live_in[next], live_in[target]);
    case FLOW_JUMP: case FLOW_CALL: return live_in[target];
    case FLOW_RETURN: return live_after_return;
    case FLOW_RETURN_BRANCH: return join(live_in[next], live_after_return);
    default: return anywhere;
    }
}

}  // namespace zedmorph
