// Under fast: a load or step of a pair that its address register follows
// changes the address register alone where the pair's value is dead; an
// addition of a constant moves the address register with the pair; the
// fall-through of a conditional jump keeps a load followable; and the
// stack idiom that borrows a pair for a constant addition becomes one add.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/closed_labels.h"
#include "analysis/pair_liveness.h"
#include "analysis/pair_tracking.h"
#include "analysis_program.h"
#include "core/options.h"
#include "support/translate_harness.h"

namespace zedmorph {
namespace {

using test::build_program;
using test::instructions_of;
using test::pair_states;

// pair_value_dead over the program's instructions, analysed as the driver
// does under fast.
std::string dead_marks(const std::vector<std::string>& program) {
    const std::vector<source_item*> instructions = instructions_of(build_program(program));
    options.fast = 1;
    find_closed_labels();
    track_register_pairs();
    mark_dead_pair_values();
    options.fast = 0;
    std::string marks;
    for (const source_item* item : instructions) marks += std::to_string(item->pair_value_dead);
    return marks;
}

struct dead_case {
    std::vector<std::string> program;
    std::string marks;
};

TEST(PairLiveness, FollowedLoadsAndStepsOfDeadPairsAreMarked) {
    const dead_case cases[] = {
        // the table walk: both halves of HL are written after the loop,
        // and the loop's own step does not keep HL alive
        {{"ld hl,table", "ld b,(hl)", "inc hl", "xor a", "sum:", "add a,(hl)", "inc hl",
          "djnz sum", "ld l,a", "ld h,0", "call D_HL_DECI", "ret", "table:", "db 8"},
         "10100100000"},
        // one half written: the other half is still read by the return
        {{"ld hl,table", "ld a,(hl)", "ld l,a", "ret", "table:", "db 1"}, "0000"},
        {{"ld hl,table", "ld a,(hl)", "ld l,a", "ld h,0", "ret", "table:", "db 1"}, "10000"},
        // a system call reads every pair
        {{"ld hl,table", "ld a,(hl)", "call CLEARLCD", "ld hl,0", "ret", "table:", "db 1"},
         "00000"},
        // a jump through a register may go anywhere
        {{"ld hl,table", "ld a,(hl)", "inc hl", "ld a,(hl)", "jp (ix)", "table:", "db 1"},
         "00000"},
        // the value read later, after the loop
        {{"ld hl,table", "x:", "ld a,(hl)", "inc hl", "djnz x", "push hl", "pop de", "ld de,0",
          "ld hl,0", "ret", "table:", "db 1"},
         "000000000"},
        // the exchange hands HL's value to DE, which is then written
        {{"ld hl,table", "ld a,(hl)", "ex de,hl", "ld de,0", "ld hl,0", "ret", "table:", "db 1"},
         "100000"},
        {{"ld hl,table", "ld a,(hl)", "ex de,hl", "ld hl,0", "ret", "table:", "db 1"}, "00000"},
        // a use whose address must be computed (after a label whose address
        // the program takes) reads the pair; without it the step is dead
        {{"ld hl,table", "ld a,(hl)", "inc hl", "ld a,(hl)", "jr z,y", "ld hl,0", "ret", "y:",
          "ld a,(hl)", "ld hl,0", "ret", "dw y", "table:", "db 1"},
         "0000000000"},
        {{"ld hl,table", "ld a,(hl)", "inc hl", "ld a,(hl)", "jr z,y", "ld hl,0", "ret", "y:",
          "nop", "ld hl,0", "ret", "dw y", "table:", "db 1"},
         "1010000000"},
    };
    for (const dead_case& c : cases) {
        std::string program;
        for (const std::string& line : c.program) program += line + " | ";
        EXPECT_EQ(c.marks, dead_marks(c.program)) << program;
    }
}

// Without fast a load of A through HL does not mark HL's address current.
struct state_case {
    std::vector<std::string> program;
    std::string fast;
    std::string plain;
};

TEST(PairLiveness, ConstantAdditionsAndConditionalJumpsKeepTheAddress) {
    const state_case cases[] = {
        // ld de,16 right before the add: HL's address follows it
        {{"ld hl,table", "ld a,(hl)", "ld de,16", "add hl,de", "ld a,(hl)", "ret", "table:",
          "db 1"},
         "421421", "422200"},
        // DE of unknown value: without turbo the address is given up
        {{"ld hl,table", "ld a,(hl)", "add hl,de", "ld a,(hl)", "ret", "table:", "db 1"},
         "42101", "42200"},
        // a load that another load of the pair replaces before any use
        // need not follow under fast
        {{"ld hl,0", "ld hl,table", "ld a,(hl)", "ret", "table:", "db 1"}, "3421", "4422"},
        // the load before a conditional jump serves the fall-through
        {{"ld hl,table", "cp 1", "jr nz,x", "ld a,(hl)", "ret", "x:", "ret", "table:", "db 1"},
         "422210", "322000"},
    };
    for (const state_case& c : cases) {
        std::string program;
        for (const std::string& line : c.program) program += line + " | ";
        EXPECT_EQ(c.fast, pair_states(c.program, true, 4)) << program;
        EXPECT_EQ(c.plain, pair_states(c.program, false, 4)) << program;
    }
}

// The idiom's four instructions, translated in place with the add's
// address register following (or not) and its carry saved (or not).
std::vector<std::string> idiom_translation(bool follows, bool saved, bool fast,
                                           const std::string& constant = "-2") {
    std::vector<source_item*> items =
        build_program({"push bc", "ld bc," + constant, "add ix,bc", "pop bc", "table:", "db 1"});
    items.resize(4);
    items[2]->pair_address_state[5] = follows ? PAIR_ADDR_FOLLOW : PAIR_ADDR_UNKNOWN;
    items[2]->save_flags = saved ? 1 : 0;
    options.fast = fast ? 1 : 0;
    std::vector<std::string> out;
    for (source_item* item : items) out.push_back(test::translate_item(*item));
    options.fast = 0;
    return out;
}

TEST(PairLiveness, TheBorrowedPairIdiomIsOneAdd) {
    EXPECT_EQ((std::vector<std::string>{"", "", "        add.w   #-2,d5\n", ""}),
              idiom_translation(false, false, true));
    EXPECT_EQ((std::vector<std::string>{"", "",
                                        "        add.w   #-2,d5\n"
                                        "        move.w  sr,d0\n"
                                        "        and.w   #$11,d0\n"
                                        "        and.w   #$ffee,(a0)\n"
                                        "        or.w    d0,(a0)\n"
                                        "        lea     -2(a5),a5\n",
                                        ""}),
              idiom_translation(true, true, true));
    // a number past $7FFF moves the address back, as the sum wraps; a
    // label's address is not known now
    EXPECT_EQ((std::vector<std::string>{
                  "", "", "        add.w   #$FFF0,d5\n        lea     -16(a5),a5\n", ""}),
              idiom_translation(true, false, true, "$FFF0"));
    EXPECT_EQ((std::vector<std::string>{
                  "", "", "        add.w   #table,d5\n        adda.w  #table,a5\n", ""}),
              idiom_translation(true, false, true, "table"));
    // without fast each keeps its own form
    EXPECT_EQ((std::vector<std::string>{"        move.w  d2,-(sp)\n", "        move.w  #-2+0,d2\n",
                                        "        add.w   d2,d5\n", "        move.w  (sp)+,d2\n"}),
              idiom_translation(false, false, false));
}

TEST(PairLiveness, DeadValuesGoToTheAddressRegisterAlone) {
    build_program({"ld hl,table", "inc hl", "dec de", "table:", "db 1"});
    std::vector<std::string> out;
    options.fast = 1;
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->kind != ITEM_INSTRUCTION) continue;
        item->pair_address_state[static_cast<std::size_t>(item->shape1.reg)] = PAIR_ADDR_FOLLOW;
        item->pair_value_dead = 1;
        out.push_back(test::translate_item(*item));
    }
    options.fast = 0;
    EXPECT_EQ((std::vector<std::string>{"        lea     _comment-$9000+table+0,a4\n",
                                        "        addq.w  #1,a4\n", "        subq.w  #1,a3\n"}),
              out);
}

}  // namespace
}  // namespace zedmorph

namespace zedmorph {
namespace {

// The program's instructions translated under fast, with the last one (a
// step) followed by its pair's address register.
std::vector<std::string> translated_with_followed_step(const std::vector<std::string>& program) {
    std::vector<source_item*> items = instructions_of(build_program(program));
    source_item& step = *items.back();
    step.pair_address_state[static_cast<std::size_t>(step.shape1.reg)] = PAIR_ADDR_FOLLOW;
    for (source_item* item : items) {
        if (item != &step) item->pair_address_state.fill(PAIR_ADDR_VALID);
    }
    options.fast = 1;
    std::vector<std::string> out;
    for (source_item* item : items) out.push_back(test::translate_item(*item));
    options.fast = 0;
    return out;
}

TEST(PairLiveness, AStepMovesToAUseAcrossInstructionsThatLeaveThePairAlone) {
    EXPECT_EQ((std::vector<std::string>{"        ;__ADDR 3\n        move.b  (a3)+,d7\n",
                                        "        ;__ADDR 4\n        move.b  (a4),d1\n"
                                        "        eor.b   d1,d7\n",
                                        "        ;__ADDR 4\n        move.b  d7,(a4)\n",
                                        "        addq.w  #1,d3\n"}),
              translated_with_followed_step({"ld a,(de)", "xor (hl)", "ld (hl),a", "inc de"}));
    // ld e,a names a half of DE: the step stays where it is
    EXPECT_EQ((std::vector<std::string>{"        ;__ADDR 3\n        move.b  (a3),d7\n",
                                        "        move.b  d7,d3\n",
                                        "        addq.w  #1,d3\n        addq.w  #1,a3\n"}),
              translated_with_followed_step({"ld a,(de)", "ld e,a", "inc de"}));
    // high halves go through the scratch cell
    EXPECT_EQ((std::vector<std::string>{"        ;__ADDR 4\n        move.w  d3,(a1)\n"
                                        "        move.b  (a4)+,(a1)\n        move.w  (a1),d3\n",
                                        "        addq.w  #1,d4\n"}),
              translated_with_followed_step({"ld d,(hl)", "inc hl"}));
    EXPECT_EQ((std::vector<std::string>{"        ;__ADDR 3\n        move.w  d2,(a1)\n"
                                        "        move.b  (a1),(a3)+\n",
                                        "        addq.w  #1,d3\n"}),
              translated_with_followed_step({"ld (de),b", "inc de"}));
    // a jump between: the step stays
    EXPECT_EQ("        addq.w  #1,d4\n        addq.w  #1,a4\n",
              translated_with_followed_step({"ld a,(hl)", "jr z,x", "inc hl", "x:"}).back());
}

}  // namespace
}  // namespace zedmorph
