// Under fast the address registers of the pairs are carried across a label
// that only named jumps, djnz, calls and the instruction before it lead
// into, when every one of them leaves the address valid; the loads and steps
// before those jumps then follow the pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/closed_labels.h"
#include "analysis/pair_tracking.h"
#include "analysis_program.h"
#include "core/options.h"

namespace zedmorph {
namespace {

using test::build_program;
using test::instructions_of;

// HL's pair_address_state over the instructions, in order: 0 unknown,
// 1 valid, 2 carried, 3 set, 4 follow; under fast and without it. Without
// fast a load of a byte register through HL leaves HL's state as it found
// it; under fast it leaves the address valid.
struct across_case {
    std::vector<std::string> program;
    std::string fast;
    std::string plain;
};

std::string hl_states(const std::vector<std::string>& program, bool fast) {
    return test::pair_states(program, fast, 4);
}

TEST(PairsAcrossLabels, UnderFastWithTurboAnAddOfAnotherPairMovesTheAddress) {
    const std::vector<std::string> program{"ld hl,src", "add hl,de", "ld a,(hl)", "add hl,hl", "ld a,(hl)"};
    std::vector<source_item*> instructions = instructions_of(build_program(program));
    options.fast = 1;
    options.turbo = 1;
    find_closed_labels();
    track_register_pairs();
    std::string states;
    for (const source_item* item : instructions) states += std::to_string(item->pair_address_state[4]);
    options = option_set{};
    // add hl,hl is no such add: HL's address is computed again
    EXPECT_EQ("44210", states);
    EXPECT_EQ("32010", hl_states(program, true));
}

TEST(PairsAcrossLabels, CarriesAddressesIntoLoopsAndRoutines) {
    const across_case cases[] = {
        // a loop: the load before it and the step in it follow HL
        {{"ld hl,src", "x:", "ld a,(hl)", "inc hl", "djnz x", "ret", "src:", "db 1"}, "41422", "30000"},
        // a pointer use that loads no byte register leaves the address valid
        {{"ld hl,src", "xor a", "x:", "add a,(hl)", "inc hl", "djnz x", "ret", "src:", "db 1"},
         "421422", "320322"},
        // under fast a load through HL leaves its address valid, unless it
        // loads L or H
        {{"ld a,(hl)", "ld b,(hl)", "ld l,(hl)", "nop"}, "0110", "0000"},
        // a routine every call of which comes with HL's address valid
        {{"ld hl,src", "call f", "ret", "f:", "ld a,(hl)", "ret", "src:", "db 1"}, "42011", "32000"},
        // L changes in the loop: the address is computed at each use
        {{"ld hl,src", "x:", "ld a,(hl)", "ld l,a", "djnz x", "ret", "src:", "db 1"}, "30100", "30000"},
        // a label whose address the program takes may be reached unseen
        {{"ld hl,src", "x:", "ld a,(hl)", "inc hl", "djnz x", "ld de,x", "ret", "src:", "db 1"},
         "303222", "300000"},
        {{"ld hl,src", "x:", "ld a,(hl)", "inc hl", "djnz x", "ret", "src:", "dw x"}, "30322", "30000"},
        // the program starts at a label before its first instruction
        {{"x:", "ld a,(hl)", "inc hl", "djnz x", "ret"}, "0322", "0000"},
        // a jump relative to the location may land on any label
        {{"ld hl,src", "x:", "ld a,(hl)", "inc hl", "jr $+2", "djnz x", "ret", "src:", "db 1"},
         "303200", "300000"},
        // nothing after the label uses HL as a pointer: nothing is carried
        {{"ld hl,src", "x:", "inc hl", "djnz x", "ret", "src:", "db 1"}, "3000", "3000"},
    };
    for (const across_case& c : cases) {
        std::string program;
        for (const std::string& line : c.program) program += line + " | ";
        EXPECT_EQ(c.fast, hl_states(c.program, true)) << program;
        EXPECT_EQ(c.plain, hl_states(c.program, false)) << program;
    }
}

}  // namespace
}  // namespace zedmorph
