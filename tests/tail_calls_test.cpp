// Under fast a call that the return after it ends becomes a jump: which
// calls qualify, over whole small programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/return_addresses.h"
#include "analysis/tail_calls.h"
#include "analysis_program.h"
#include "core/options.h"
#include "z80/mnemonic.h"

namespace zedmorph {
namespace {

using test::build_program;

// The tail_call mark of every call in the program, in order ("1" a jump).
std::string tail_marks(const std::vector<std::string>& program, bool fast = true, bool exs = false) {
    const std::vector<source_item*> items = build_program(program);
    options.fast = fast;
    options.exs = exs;
    find_return_address_takers();
    find_tail_calls();
    std::string marks;
    for (const source_item* item : items) {
        if (item && item->kind == ITEM_INSTRUCTION && item->mnemonic == MNEMONIC_CALL) {
            marks += item->tail_call ? '1' : '0';
        }
    }
    return marks;
}

struct tail_case {
    std::vector<std::string> program;
    std::string marks;
};

TEST(TailCalls, ACallThatAReturnEndsIsAJumpUnlessTheRoutineReadsTheStack) {
    const tail_case cases[] = {
        {{"start:", "call sub", "ret", "sub:", "ld a,1", "ret"}, "1"},
        // system calls, by name and through ROM_CALL
        {{"call GET_KEY", "ret"}, "1"},
        // lines, comments, equates and a label may stand between
        {{"call sub", ";note", "'        ret", "=five 5", "ret", "sub:", "ret"}, "1"},
        {{"call sub", "done:", "ret", "sub:", "ret"}, "1"},
        {{"a1:", "call a2", "ret", "a2:", "call a3", "ret", "a3:", "ret"}, "11"},
        // not ended by a return with no condition, or data between
        {{"call z,sub", "ret", "sub:", "ret"}, "0"},
        {{"call sub", "ret z", "sub:", "ret"}, "0"},
        {{"call sub", "inc a", "ret", "sub:", "ret"}, "0"},
        {{"call sub", "db 1", "ret", "sub:", "ret"}, "0"},
        // a target that is no label or system call
        {{"call $1234", "ret"}, "0"},
        // routines that look at the stack above their own words, themselves
        // or in what they jump to or call
        {{"call sub", "ret", "sub:", "pop hl", "push hl", "ret"}, "0"},
        {{"call sub", "ret", "sub:", "jr far", "far:", "ex (sp),hl", "ex (sp),hl", "ret"}, "0"},
        {{"call sub", "ret", "sub:", "call deep", "ret", "deep:", "ld hl,0", "add hl,sp", "ret"}, "00"},
        {{"call sub", "ret", "sub:", "ld (save),sp", "ret", "save:", "dw 0"}, "0"},
        {{"call sub", "ret", "sub:", "jp (hl)"}, "0"},
        {{"call sub", "ret", "sub:", "rst 8"}, "0"},
        // routines that call each other, and a chain that ends in a reader
        {{"call a", "ret", "a:", "call b", "ret", "b:", "call a", "ret"}, "111"},
        {{"call a", "ret", "a:", "call b", "ret", "b:", "call c", "ret", "c:", "pop hl", "push hl", "ret"},
         "000"},
        // a conditional return goes on; pushes and pops of its own are fine
        {{"call sub", "ret", "sub:", "ret z", "push bc", "pop bc", "ret"}, "1"},
    };
    for (const tail_case& c : cases) {
        std::string text;
        for (const std::string& line : c.program) text += line + " / ";
        EXPECT_EQ(c.marks, tail_marks(c.program)) << text;
    }
}

TEST(TailCalls, OnlyUnderFastAndNotWithExs) {
    const std::vector<std::string> program{"call sub", "ret", "sub:", "ret"};
    EXPECT_EQ("0", tail_marks(program, false));
    EXPECT_EQ("0", tail_marks(program, true, true));
    EXPECT_EQ("1", tail_marks(program, true));
}

TEST(TailCalls, APatchedCallOrReturnStays) {
    for (int patched = 0; patched < 2; ++patched) {
        const std::vector<source_item*> items = build_program({"call sub", "ret", "sub:", "ret"});
        options.fast = 1;
        items[patched]->operand_patched = 1;
        find_return_address_takers();
        find_tail_calls();
        EXPECT_EQ(0, items[0]->tail_call) << patched;
    }
}

TEST(TailCalls, OnlyTheReturnRightAfterTheCallWritesNothing) {
    const std::vector<source_item*> items =
        build_program({"call sub", "ret", "call sub", "done:", "ret", "sub:", "ret"});
    options.fast = 1;
    find_return_address_takers();
    find_tail_calls();
    EXPECT_TRUE(ends_tail_call(*items[1]));
    EXPECT_FALSE(ends_tail_call(*items[4]));
    EXPECT_FALSE(ends_tail_call(*items[6]));
}

}  // namespace
}  // namespace zedmorph
