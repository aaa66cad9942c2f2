// Under fast, a flag save stays only where some path of control reads the
// flag word before an instruction overwrites it; a conditional jump that
// finds the condition codes still in the ccr does not read the word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_program.h"
#include "driver/driver.h"
#include "core/options.h"

namespace zedmorph {
namespace {

using test::build_program;
using test::instructions_of;

struct word_case {
    std::vector<std::string> program;
    std::string save_flags;  // of each instruction in order, under fast
};

std::string saves_of(const std::vector<std::string>& program, bool fast) {
    std::vector<source_item*> instructions = instructions_of(build_program(program));
    options.fast = fast ? 1 : 0;
    analyze_program();
    std::string saves;
    for (const source_item* item : instructions) saves += std::to_string(item->save_flags);
    options.fast = 0;
    return saves;
}

TEST(FlagWordLiveness, SavesOnlyFlagsThatAPathReadsFromTheWord) {
    const word_case cases[] = {
        // a delay loop: the jr reads the codes of the or; nothing reads the
        // word after the loop, and the return to the shell reads nothing
        {{"ld bc,3000", "wait:", "dec bc", "ld a,b", "or c", "jr nz,wait", "ret"}, "000000"},
        // a jr after another instruction reads the word
        {{"cp 5", "ld a,b", "jr z,x", "x:", "ret"}, "1100"},
        // read at the target of a jump
        {{"cp 5", "jp y", "x:", "ret", "y:", "jr c,x", "ret"}, "11000"},
        // flags a routine returns to the instruction after its call
        {{"call f", "jr z,x", "x:", "ret", "f:", "cp 5", "ret"}, "01011"},
        // a jump on the ccr leaves it for the next jump; after a load the
        // second jump reads the word the first did not need
        {{"or a", "jr z,x", "jr c,x", "x:", "ret"}, "0000"},
        {{"or a", "jr z,x", "ld a,b", "jr c,x", "x:", "ret"}, "10100"},
        // pop af overwrites the whole condition-code byte of the word
        {{"inc c", "pop af", "push af", "ret"}, "0100"},
        // after a jump on the Z that bit made, a jump on C reads the word
        {{"x:", "bit 0,b", "jr z,x", "jr m,x", "ret"}, "1100"},
        // a jump through a register may go to a reader
        {{"cp 5", "jr z,x", "jp (hl)", "x:", "ret"}, "1110"},
        // a system call overwrites the flags
        {{"cp 5", "jr z,x", "call CLEARLCD", "x:", "ret"}, "0000"},
        // bit leaves Z and rlca leaves C in the ccr for a jump right after
        {{"bit 0,b", "jr z,x", "x:", "ret"}, "000"},
        {{"rlca", "jr nc,x", "x:", "ret"}, "000"},
        {{"rlca", "jr z,x", "x:", "ret"}, "100"},
        // the carry that bit keeps is read from the word
        {{"bit 0,b", "jr c,x", "x:", "ret"}, "100"},
        // the loop head reads the flags of the loop body
        {{"x:", "jr z,y", "dec c", "djnz x", "y:", "ret"}, "0110"},
    };
    for (const word_case& c : cases) {
        EXPECT_EQ(c.save_flags, saves_of(c.program, true)) << c.program.front() << " / " << c.program.back();
    }
}

TEST(FlagWordLiveness, WithoutFastTheSavesStayAsTheLinearScanLeavesThem) {
    EXPECT_EQ("000111", saves_of({"ld bc,3000", "wait:", "dec bc", "ld a,b", "or c", "jr nz,wait", "ret"},
                                 false));
    EXPECT_EQ("1011", saves_of({"cp 5", "jr z,x", "call CLEARLCD", "x:", "ret"}, false));
}

TEST(FlagWordLiveness, APatchedJumpMayGoToAnyReader) {
    const std::vector<std::string> program{"ld (j+1),hl", "cp 5", "jr z,x", "j:", "jp y", "x:", "ret", "y:", "ret"};
    for (int smc : {0, 1}) {
        std::vector<source_item*> instructions = instructions_of(build_program(program));
        options.smc1 = smc;
        options.fast = 1;
        analyze_program();
        options = option_set{};
        EXPECT_EQ(smc, instructions[1]->save_flags) << "smc1 " << smc;
    }
}

}  // namespace
}  // namespace zedmorph
