#include "analysis/instruction_flow.h"

#include <functional>
#include <vector>

#include "analysis/label_places.h"

namespace zedmorph {

namespace {

bool has_target(flow_kind flow) {
    return flow == FLOW_BRANCH || flow == FLOW_JUMP || flow == FLOW_CALL ||
           flow == FLOW_CALL_BRANCH;
}

bool goes_on_to_next(flow_kind flow) {
    return flow == FLOW_NEXT || flow == FLOW_BRANCH || flow == FLOW_CALL_BRANCH ||
           flow == FLOW_RETURN_BRANCH;
}

}  // namespace

instruction_flow build_instruction_flow(
    const std::function<flow_step(const source_item&)>& step_of) {
    instruction_flow graph;
    // Each label's instruction index, by the label's id.
    label_places places;
    std::size_t instructions = 0;
    for (const source_item* item = item_list.head; item; item = item->next) {
        if (item->kind == ITEM_LABEL) places.place(*item, static_cast<flow_index>(instructions));
        if (item->kind == ITEM_INSTRUCTION) ++instructions;
    }
    const auto end_index = static_cast<flow_index>(instructions);
    // Sized once: grown by doubling, the lists of a large program would
    // hold up to twice their room at the run's peak.
    graph.code.reserve(instructions);
    graph.flows.reserve(instructions);
    graph.targets.reserve(instructions);
    // The steps first, each target as its label's id; then the labels'
    // places, in a loop of their own: a place is a read anywhere in a large
    // list, and a loop of nothing else keeps many such reads under way.
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->kind != ITEM_INSTRUCTION) continue;
        graph.code.push_back(item);
        const flow_step step = step_of(*item);
        graph.flows.push_back(step.flow);
        graph.targets.push_back(step.label);
    }
    for (std::size_t i = 0; i < graph.targets.size(); ++i) {
        const flow_index target = places.of(graph.targets[i]);
        const bool known = target != label_places::nowhere;
        if (has_target(graph.flows[i]) && !known) graph.flows[i] = FLOW_ANYWHERE;
        graph.targets[i] = known ? target : end_index;
    }
    const std::size_t end = graph.code.size();
    graph.after_call.assign(end + 1, false);
    // Counted first (the count for index t two places on), summed, then
    // placed in the order of the instructions, each placing moving t's
    // cursor start[t + 1] on; when all are placed, start[t] is where t's
    // predecessors begin.
    std::vector<flow_index>& start = graph.predecessor_start;
    start.assign(end + 3, 0);
    for (std::size_t i = 0; i < end; ++i) {
        const flow_kind flow = graph.flows[i];
        if (goes_on_to_next(flow)) ++start[i + 3];
        if (has_target(flow)) ++start[graph.targets[i] + 2];
    }
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    graph.predecessor_list.resize(start.back());
    for (std::size_t i = 0; i < end; ++i) {
        const flow_kind flow = graph.flows[i];
        const auto index = static_cast<flow_index>(i);
        if (goes_on_to_next(flow)) graph.predecessor_list[start[i + 2]++] = index;
        if (has_target(flow)) graph.predecessor_list[start[graph.targets[i] + 1]++] = index;
        if (flow == FLOW_RETURN || flow == FLOW_RETURN_BRANCH) graph.returns.push_back(index);
        if (flow == FLOW_CALL || flow == FLOW_CALL_BRANCH) graph.after_call[i + 1] = true;
    }
    start.pop_back();
    return graph;
}

void solve_backwards(const instruction_flow& graph,
                     const std::function<bool(std::size_t)>& grow,
                     const std::function<bool(std::size_t)>& grow_after_return) {
    const std::size_t count = graph.code.size();
    // An instruction is pending at most once, so the list never outgrows
    // its first size.
    std::vector<flow_index> pending;
    pending.reserve(count);
    std::vector<bool> is_pending(count, true);
    for (std::size_t i = 0; i < count; ++i) pending.push_back(static_cast<flow_index>(i));
    auto look_again = [&](flow_index i) {
        if (!is_pending[i]) pending.push_back(i);
        is_pending[i] = true;
    };
    while (!pending.empty()) {
        const std::size_t i = pending.back();
        pending.pop_back();
        is_pending[i] = false;
        if (!grow(i)) continue;
        for (flow_index before : graph.predecessors(i)) look_again(before);
        if (graph.after_call[i] && grow_after_return(i)) {
            for (flow_index ret : graph.returns) look_again(ret);
        }
    }
}

}  // namespace zedmorph
