// The flow graph of the instructions that the flag passes solve over: where
// each label stands, who may go on to whom, and a backward solution through
// a call and its return.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/instruction_flow.h"
#include "analysis_program.h"
#include "symbols/symbol_table.h"

namespace zedmorph {
namespace {

using test::build_program;
using list = std::vector<flow_index>;

std::uint32_t label_id(std::string_view name) {
    std::uint32_t id = 0;
    EXPECT_TRUE(symbols.defined_id(name, id)) << name;
    return id;
}

struct small_program {
    source_item orphan;  // a label item that stands nowhere in the program
    instruction_flow graph;

    // 0 call sub / 1 jr nz,end / 2 nop / sub: 3 nop / 4 ret / 5 jp orphan / end:
    small_program() {
        build_program({"call sub", "jr nz,end", "nop", "sub:", "nop", "ret", "jp orphan", "end:"});
        symbols.insert(SYMBOL_LABEL, "orphan", "RA_orphan", &orphan);
        const std::vector<flow_step> steps = {
            {FLOW_CALL, label_id("sub")}, {FLOW_BRANCH, label_id("end")}, {},
            {}, {FLOW_RETURN}, {FLOW_JUMP, label_id("orphan")},
        };
        std::size_t asked = 0;
        graph = build_instruction_flow([&](const source_item&) { return steps.at(asked++); });
    }
};

TEST(InstructionFlow, LabelsStandForTheInstructionAfterThem) {
    const small_program program;
    const instruction_flow& graph = program.graph;
    ASSERT_EQ(graph.code.size(), 6u);
    EXPECT_EQ(graph.code[3]->text, "nop");
    // the jump to a label outside the program goes anywhere
    const std::vector<flow_kind> flows = {FLOW_CALL, FLOW_BRANCH, FLOW_NEXT,
                                          FLOW_NEXT, FLOW_RETURN, FLOW_ANYWHERE};
    EXPECT_EQ(graph.flows, flows);
    EXPECT_EQ(graph.targets, (list{3, 6, 6, 6, 6, 6}));
    const std::vector<list> predecessors = {{}, {}, {1}, {0, 2}, {3}, {}, {1}};
    std::vector<list> found;
    for (std::size_t i = 0; i < graph.predecessor_start.size() - 1; ++i) {
        const auto before = graph.predecessors(i);
        found.emplace_back(before.begin(), before.end());
    }
    EXPECT_EQ(found, predecessors);
    EXPECT_EQ(graph.returns, (list{4}));
    EXPECT_EQ(graph.after_call, (std::vector<bool>{false, true, false, false, false, false, false}));
}

TEST(InstructionFlow, ReturnsReadWhatFollowsEveryCall) {
    const small_program program;
    const instruction_flow& graph = program.graph;
    // the nop after the branch reads bit 1; anywhere reads bit 2
    const std::vector<std::uint8_t> reads = {0, 0, 1, 0, 0, 0};
    std::vector<std::uint8_t> live_in(graph.code.size() + 1, 0);
    std::uint8_t live_after_return = 0;
    auto grow = [&](std::size_t i) {
        const auto in = static_cast<std::uint8_t>(
            reads[i] | read_after(graph, live_in, live_after_return, std::uint8_t{2}, i));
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
    EXPECT_EQ(live_in, (std::vector<std::uint8_t>{1, 1, 1, 1, 1, 2, 0}));
    EXPECT_EQ(live_after_return, 1);
}

}  // namespace
}  // namespace zedmorph
