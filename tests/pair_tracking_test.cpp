/*
 * Checks track_register_pairs, which sets a pair_address_state and a pairs_addressed entry for
 * each instruction and each register number 0 to 7. Each case builds a short program, runs the
 * tracking over it and reads one register's states as one digit per instruction, so a whole
 * sequence is compared at once. The cases cover when a load or step of a pair is marked to follow,
 * which instructions spoil or keep a pair's address, and which operands count as addressed through
 * a pair. The last test builds long generated programs and checks every follow decision against a
 * plain forward search.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/pair_tracking.h"
#include "analysis_program.h"
#include "driver/driver.h"

namespace zedmorph {
namespace {

using test::build_program;
using test::instructions_of;

// One register's pair_address_state over the program's instructions, in
// order: 0 unknown, 1 valid, 2 carried, 3 set, 4 follow.
struct pair_case {
    // Lines are fed to build_program as written. Labels, comments and data lines give no digit, so
    // "ld IX,5", "; note", "db 1", "ld a,(ix+1)" yields just the two digits "42".
    std::vector<std::string> program;
    // The register number read: 2 for bc, 3 for de, 4 for hl, 5 for ix and 6 for iy.
    int reg;
    std::string states;
};

// Each state is a small number written as one decimal digit, so the string lines up with the
// instructions.
std::string states_of(const std::vector<source_item*>& instructions, int reg) {
    std::string states;
    for (const source_item* item : instructions) {
        states += std::to_string(item->pair_address_state[static_cast<std::size_t>(reg)]);
    }
    return states;
}

// track_register_pairs takes no argument and works on the program that build_program left behind;
// only the instructions are kept for reading the states.
void expect_pair_states(const pair_case& c) {
    std::vector<source_item*> instructions = instructions_of(build_program(c.program));
    track_register_pairs();
    std::string program;
    for (const std::string& line : c.program) program += line + " | ";
    EXPECT_EQ(c.states, states_of(instructions, c.reg)) << program << "register " << c.reg;
}

TEST(PairTracking, FollowsLoadsAndStepsOnlyWhenAPointerUseComes) {
    // In "ld hl,table", "inc hl", "ld a,(hl)" both the load and the step follow (4), because a
    // pointer use comes before any instruction sees the state unknown, and the use itself shows 2.
    // A call spoils the address whether or not it is conditional ("010"), while jp x keeps it
    // ("011").
    const pair_case cases[] = {
        {{"ld hl,table", "ld a,(hl)"}, 4, "42"},
        {{"ld hl,table", "jr nz,x", "ld a,(hl)"}, 4, "320"},
        {{"ld hl,table", "ret", "ld a,(hl)"}, 4, "320"},
        // the search stops at the first instruction that sees the state
        // unknown, and passes over one that loads the pair again
        {{"ld hl,5", "jr x", "nop", "ld hl,6", "ld a,(hl)"}, 4, "32042"},
        {{"ld hl,5", "jr x", "ld hl,6", "ld a,(hl)"}, 4, "4242"},
        {{"ld (hl),a", "inc hl", "ld (hl),b"}, 4, "042"},
        {{"ld a,(hl)", "ld a,(hl)"}, 4, "00"},
        {{"ld (hl),a", "ld (hl),a"}, 4, "01"},
        {{"inc hl", "ld a,(hl)"}, 4, "00"},
        {{"ld (de),a", "inc de", "nop"}, 3, "032"},
        {{"ld hl,5", "ld hl,6", "ld a,(hl)"}, 4, "442"},
        {{"ld hl,5", "x:", "ld hl,6", "ld a,(hl)"}, 4, "442"},
        {{"ld hl,table", "inc hl", "ld a,(hl)"}, 4, "442"},
        {{"ld hl,5", "jp (hl)"}, 4, "42"},
        {{"ld bc,5", "nop", "ld a,(bc)"}, 2, "422"},
        {{"ld IX,5", "; note", "db 1", "ld a,(ix+1)"}, 5, "42"},
        {{"ld (hl),a", "x:", "ld (hl),b"}, 4, "00"},
        {{"ld (hl),a", "call x", "ld (hl),b"}, 4, "010"},
        {{"ld (hl),a", "call z,x", "ld (hl),b"}, 4, "010"},
        {{"ld (hl),a", "jp x", "ld a,(hl)"}, 4, "011"},
        {{"ldir", "nop"}, 3, "01"},
        {{"ldir", "nop"}, 4, "01"},
        {{"ld (bc),a", "ldir", "nop"}, 2, "010"},
        {{"ld (bc),a", "LDDR", "nop"}, 2, "010"},
        {{"lddr", "nop"}, 3, "01"},
        {{"ld (de),a", "ld (hl),a", "ex de,hl", "nop"}, 3, "0110"},
        {{"ld (de),a", "ld (hl),a", "ex de,hl", "nop"}, 4, "0010"},
        {{"ld de,5", "ex de,hl", "ld a,(hl)"}, 3, "320"},
        {{"ld (hl),a", "add hl,de", "nop"}, 4, "010"},
        {{"ld (bc),a", "inc b", "nop"}, 2, "010"},
        {{"ld (hl),a", "dec l", "nop"}, 4, "010"},
        {{"ld (hl),a", "pop hl", "nop"}, 4, "010"},
        {{"ld (hl),a", "ld hl,(mem)", "nop"}, 4, "010"},
        {{"ld (hl),a", "ld h,a", "nop"}, 4, "010"},
        // a pointer use marks the pair valid unless it loads a byte register
        {{"add a,(hl)", "nop"}, 4, "01"},
        {{"cp (ix+5)", "nop"}, 5, "01"},
        {{"ld (iy-3),5", "nop"}, 6, "01"},
        {{"inc (hl)", "nop"}, 4, "01"},
        {{"bit 0,(iy+2)", "nop"}, 6, "01"},
        {{"ld b,(hl)", "nop"}, 4, "00"},
    };
    for (const pair_case& c : cases) expect_pair_states(c);
}

// Rotating or shifting one half, setting or resetting a bit of it, or reading a port into it
// changes the pair, so the next instruction sees the pair unknown. djnz counts b down and spoils
// bc the same way. In "ld bc,5", "djnz x", "ld a,(bc)" the use sees 0, so the load is left set (3)
// and not followed.
TEST(PairTracking, ByteChangedInPlaceSpoilsItsPairsAddress) {
    const pair_case cases[] = {
        {{"ld (bc),a", "rlc b", "nop"}, 2, "010"},
        {{"ld (bc),a", "rrc c", "nop"}, 2, "010"},
        {{"ld (de),a", "rl d", "nop"}, 3, "010"},
        {{"ld (de),a", "rr e", "nop"}, 3, "010"},
        {{"ld (hl),a", "SLA h", "nop"}, 4, "010"},
        {{"ld (hl),a", "sra l", "nop"}, 4, "010"},
        {{"ld (ix),a", "srl ixh", "nop"}, 5, "010"},
        {{"ld (bc),a", "set 3,b", "nop"}, 2, "010"},
        {{"ld (iy),a", "res 0,iyl", "nop"}, 6, "010"},
        {{"ld (bc),a", "in b,(c)", "nop"}, 2, "010"},
        {{"ld (de),a", "in e,(c)", "nop"}, 3, "010"},
        {{"ld (bc),a", "djnz x", "nop"}, 2, "010"},
        {{"ld bc,5", "djnz x", "ld a,(bc)"}, 2, "320"},
        // other pairs keep their state
        {{"ld (hl),a", "rlc b", "nop"}, 4, "011"},
        {{"ld (hl),a", "djnz x", "nop"}, 4, "011"},
        // through a pointer the pair is used, not changed
        {{"rlc (hl)", "nop"}, 4, "01"},
        {{"srl (ix+1)", "nop"}, 5, "01"},
        {{"set 3,(iy+2)", "nop"}, 6, "01"},
        {{"res 1,(hl)", "nop"}, 4, "01"},
    };
    for (const pair_case& c : cases) expect_pair_states(c);
}

// cpir spoils bc, exx spoils bc but leaves ix valid, rst spoils ix as a call does, and after reti
// the next use sees the state unknown, as after ret.
TEST(PairTracking, BlockStepsExchangesAndRestarts) {
    const pair_case cases[] = {
        // the block steps use hl (and de) as pointers without naming them:
        // a load just before them follows, and they leave the pointers valid
        {{"ld hl,5", "cpi", "nop"}, 4, "421"},
        {{"ld (bc),a", "cpir", "nop"}, 2, "010"},
        {{"ld hl,5", "rld", "nop"}, 4, "421"},
        {{"ld de,5", "ldi", "nop"}, 3, "421"},
        {{"ld hl,5", "ldd", "nop"}, 4, "421"},
        // a pair changed by the instruction
        {{"ld (hl),a", "sbc hl,de", "nop"}, 4, "010"},
        {{"ld (hl),a", "adc a,(hl)", "nop"}, 4, "011"},
        {{"ld (bc),a", "exx", "nop"}, 2, "010"},
        {{"ld (ix),a", "exx", "nop"}, 5, "011"},
        // rst calls, reti returns
        {{"ld (ix),a", "rst 8", "nop"}, 5, "010"},
        {{"ld ix,5", "reti", "ld a,(ix)"}, 5, "320"},
    };
    for (const pair_case& c : cases) expect_pair_states(c);
}

// pairs_addressed has one entry per register number. Only a pair used as a pointer inside
// parentheses marks its entry, and both entries are marked in "ld (hl),(de)". A constant address,
// a bare pair and (sp) mark none.
TEST(PairTracking, MarksEveryIndirectOperand) {
    const struct {
        const char* instruction;
        const char* addressed;  // entries 0 to 7
    } cases[] = {
        {"ld (bc),a", "00100000"},    {"ld a,(de)", "00010000"},  {"ld (hl),(de)", "00011000"},
        {"ld a,(ix+5)", "00000100"},  {"add a,(iy-2)", "00000010"}, {"jp (hl)", "00001000"},
        {"ld a,(1234h)", "00000000"}, {"ld hl,de", "00000000"},   {"ex (sp),hl", "00000000"},
    };
    for (const auto& c : cases) {
        std::vector<source_item*> items = build_program({c.instruction});
        track_register_pairs();
        std::string addressed;
        for (std::int8_t entry : items[0]->pairs_addressed) addressed += std::to_string(entry);
        EXPECT_EQ(c.addressed, addressed) << c.instruction;
    }
}

// The search as it reads: forward from the instruction after a load.
int literal_pair_address_needed(const source_item* start, std::size_t r) {
    // Unknown is checked before addressed, so an instruction that sees the state unknown stops the
    // search with 0 even if it also uses the pair; reaching the end of the list also gives 0.
    for (const source_item* y = start; y; y = y->next) {
        if (y->kind != ITEM_INSTRUCTION) continue;
        if (y->pair_address_state[r] == PAIR_ADDR_UNKNOWN) return 0;
        if (y->pairs_addressed[r] == 1) return 1;
    }
    return 0;
}

// Each seeded program is built and analysed, then every load or step of a pair is checked one
// instruction at a time against the search above.
TEST(PairTracking, SweepAgreesWithForwardSearchesOnGeneratedPrograms) {
    struct generated {
        unsigned seed;
        const std::vector<std::string>* pool;
        int label_percent;
    };
    const generated programs[] = {
        {11, &test::mixed_instructions(), 5},      {12, &test::mixed_instructions(), 1},
        {13, &test::mixed_instructions(), 20},     {14, &test::long_search_instructions(), 0},
        {15, &test::long_search_instructions(), 2},
    };
    for (const generated& g : programs) {
        build_program(test::generate_program(g.seed, 3000, *g.pool, g.label_percent));
        analyze_program();
        int followed = 0;
        int left = 0;
        for (const source_item* x = item_list.head; x; x = x->next) {
            if (x->kind != ITEM_INSTRUCTION) continue;
            for (std::size_t r = 0; r < 8; ++r) {
                std::int8_t state = x->pair_address_state[r];
                // Only states 3 and 4 record a follow decision; instructions in the other states
                // are not checked.
                if (state != PAIR_ADDR_SET && state != PAIR_ADDR_FOLLOW) continue;
                // The search starts at the item after x, and its answer decides which of the two
                // states x must hold.
                std::int8_t expected =
                    literal_pair_address_needed(x->next, r) ? PAIR_ADDR_FOLLOW : PAIR_ADDR_SET;
                ASSERT_EQ(expected, state) << "seed " << g.seed << " at " << x->text << " " << r;
                (state == PAIR_ADDR_FOLLOW ? followed : left) += 1;
            }
        }
        // Both outcomes must appear for each seed, so a sweep that marked everything alike would
        // not pass.
        EXPECT_GT(followed, 0) << "seed " << g.seed;
        EXPECT_GT(left, 0) << "seed " << g.seed;
    }
}

}  // namespace
}  // namespace zedmorph
