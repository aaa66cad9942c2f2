// Under fast the address registers of DE and HL survive an exchange, a pop
// of a pushed pair that nothing moved in between, a system call that leaves
// the pair alone, and a loop entered with the address unknown, which is then
// computed once before the label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/closed_labels.h"
#include "analysis/kept_pointers.h"
#include "analysis/pair_tracking.h"
#include "analysis_program.h"
#include "core/options.h"
#include "support/harness.h"
#include "z80/operand.h"

namespace zedmorph {
namespace {

using test::build_program;

using test::pair_states;

struct kept_case {
    std::vector<std::string> program;
    std::size_t pair;  // 3 DE, 4 HL
    std::string fast;
    std::string plain;
};

TEST(KeptPointers, AddressRegistersSurviveUnderFastOnly) {
    const kept_case cases[] = {
        // the exchange hands HL's valid address over to DE
        {{"ld a,(hl)", "ex de,hl", "ld a,(de)", "nop"}, 4, "0100", "0000"},
        {{"ld a,(hl)", "ex de,hl", "ld a,(de)", "nop"}, 3, "0011", "0000"},
        // TX_CHARPUT leaves HL alone; D_ZT_STR moves it past the string
        {{"ld hl,src", "call TX_CHARPUT", "ld a,(hl)", "call D_ZT_STR", "ld a,(hl)", "ret", "src:", "db 1"},
         4, "422101", "320000"},
        // the pop takes back the load waiting at the push, which follows HL
        {{"ld hl,src", "push hl", "ld hl,5", "add hl,de", "pop hl", "ld a,(hl)", "ret", "src:", "db 1"},
         4, "4232021", "3232000"},
        // a use in between moves a4 (only the second load follows HL under
        // fast: no use sees the first): the pop leaves HL unknown
        {{"ld hl,src", "push hl", "ld hl,dst", "ld (hl),a", "pop hl", "ld a,(hl)", "ret", "src:", "dst:", "db 1"},
         4, "3242101", "4242100"},
        // popped into another pair, or with af pushed over it: unknown
        {{"ld a,(hl)", "push hl", "pop de", "ld a,(de)", "ret"}, 3, "00001", "00000"},
        {{"ld a,(hl)", "push hl", "push af", "pop hl", "pop af", "ld a,(hl)", "ret"}, 4, "0111001", "0000000"},
        // a label between push and pop ends the stretch
        {{"ld a,(hl)", "push hl", "ld hl,5", "x:", "pop hl", "ld a,(hl)", "jr x"}, 4, "014101", "003000"},
        // a loop entered with HL unknown: valid inside, computed before it
        {{"ld l,a", "x:", "ld a,(hl)", "inc hl", "djnz x", "ret", "src:", "db 1"}, 4, "01422", "00000"},
    };
    for (const kept_case& c : cases) {
        std::string program;
        for (const std::string& line : c.program) program += line + " | ";
        EXPECT_EQ(c.fast, pair_states(c.program, true, c.pair)) << program;
        EXPECT_EQ(c.plain, pair_states(c.program, false, c.pair)) << program;
    }
}

TEST(KeptPointers, TheLabelFallenIntoComputesTheAddress) {
    const std::vector<source_item*> items =
        build_program({"ld l,a", "x:", "ld a,(hl)", "inc hl", "djnz x", "ret"});
    options.fast = 1;
    find_closed_labels();
    track_register_pairs();
    options.fast = 0;
    const source_item* label = nullptr;
    for (const source_item* item : items) {
        if (item->kind == ITEM_LABEL) label = item;
    }
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(1, label->pairs_addressed[4]);
    EXPECT_EQ(0, label->pairs_addressed[3]);
}

// What a call of `target` changes, asked of the call's item.
pair_array changed_by(const std::string& target) {
    const std::vector<source_item*> items = build_program({"call " + target});
    return pairs_changed_by_system_call(*items.front());
}

TEST(KeptPointers, SystemRoutinesChangeThePairsTheyReturn) {
    EXPECT_EQ((pair_array{0, 0, 0, 0, 0, 0, 0, 0}), changed_by("TX_CHARPUT"));
    EXPECT_EQ((pair_array{0, 0, 0, 0, 1, 0, 0, 0}), changed_by("LD_HL_MHL"));
    EXPECT_EQ((pair_array{0, 0, 1, 0, 1, 0, 0, 0}), changed_by("D_LM_STR"));
    EXPECT_EQ((pair_array{1, 1, 1, 1, 1, 1, 1, 1}), changed_by("OTH_ARROW"));
    EXPECT_EQ((pair_array{1, 1, 1, 1, 1, 1, 1, 1}), changed_by("somewhere"));
    // after a condition the routine is the second operand
    EXPECT_EQ((pair_array{0, 0, 1, 0, 1, 0, 0, 0}), changed_by("nz,D_LM_STR"));
}

// A byte use through a pair right before the pair's step, where a4 keeps
// pace, moves the address register itself; without fast, or where nothing
// after uses the address, the forms stay.
TEST(KeptPointers, AByteUseBeforeTheStepMovesTheAddressRegister) {
    const std::string source =
        "        ld hl,data\n"
        "        ld a,(hl)\n"
        "        inc hl\n"
        "        add a,(hl)\n"
        "        inc hl\n"
        "        xor (hl)\n"
        "        inc hl\n"
        "        ld (hl),a\n"
        "        inc hl\n"
        "        ld (hl),a\n"
        "        ret\n"
        "data:   .db 1,2,3,4,5\n";
    EXPECT_EQ("        move.w  #data+0,d4\n"
              "        lea     _comment-$9000+data+0,a4\n"
              "        ;__ADDR 4\n"
              "        move.b  (a4)+,d7\n"
              "        addq.w  #1,d4\n"
              "        ;__ADDR 4\n"
              "        add.b   (a4)+,d7\n"
              "        addq.w  #1,d4\n"
              "        ;__ADDR 4\n"
              "        move.b  (a4)+,d1\n"
              "        eor.b   d1,d7\n"
              "        addq.w  #1,d4\n"
              "        ;__ADDR 4\n"
              "        move.b  d7,(a4)+\n"
              "        addq.w  #1,d4\n"
              "        ;__ADDR 4\n"
              "        move.b  d7,(a4)\n"
              "        rts\n"
              "        __LABEL data\n"
              "        dc.b    1\n"
              "        dc.b    2\n"
              "        dc.b    3\n"
              "        dc.b    4\n"
              "        dc.b    5\n",
              test::convert_body(source, {"fast"}));
    const std::string plain = test::convert_body(source);
    EXPECT_EQ(std::string::npos, plain.find(")+"));
    EXPECT_NE(std::string::npos, plain.find("        addq.w  #1,a4\n"));
}

}  // namespace
}  // namespace zedmorph
