#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_program.h"
#include "driver/driver.h"

namespace zedmorph {
namespace {

using test::build_program;
using test::instructions_of;

struct flag_class_case {
    std::string instruction;
    int written;
    int in_ccr;
    int read;
};

TEST(FlagLiveness, ClassifiesEachInstruction) {
    const flag_class_case cases[] = {
        {"sub b", 3, 1, 0},         {"OR (hl)", 3, 1, 0},        {"and a", 3, 1, 0},
        {"cp 5", 3, 1, 0},          {"xor (ix+3)", 3, 1, 0},     {"neg", 3, 1, 0},
        // cpl keeps sign, zero and carry
        {"cpl", 0, 0, 0},
        // add to a pair sets the carry only; inc and dec of a pair set nothing
        {"add hl,de", 1, 0, 0},     {"ADD ix,bc", 1, 0, 0},      {"inc hl", 0, 0, 0},
        {"dec iy", 0, 0, 0},
        {"inc h", 3, 0, 0},         {"dec ixh", 3, 0, 0},        {"add a,b", 3, 1, 0},
        {"inc l", 3, 1, 0},         {"inc (hl)", 3, 1, 0},       {"inc sp", 0, 0, 0},
        {"dec", 3, 1, 0},           {"DEC SP", 0, 0, 0},
        {"rlc b", 3, 0, 0},         {"srl a", 3, 1, 0},          {"sla (hl)", 3, 0, 0},
        {"rl d", 3, 0, 1},          {"rr c", 3, 1, 1},           {"RL (ix+1)", 3, 0, 1},
        // rla and rra rotate through the carry as rl a and rr a do
        {"rla", 3, 1, 1},           {"RRA", 3, 1, 1},
        {"ccf", 1, 0, 1},           {"scf", 1, 0, 0},            {"rlca", 3, 0, 0},
        {"rrca", 3, 0, 0},          {"bit 0,a", 3, 0, 0},
        {"ret z", 0, 0, 1},         {"jp NC,x", 0, 0, 1},        {"jr c,x", 0, 0, 1},
        {"call m,x", 0, 0, 1},      {"call z,CLEARLCD", 0, 0, 1},
        {"ret", 0, 0, -1},          {"ret pe", 0, 0, -1},        {"jp pe,x", 0, 0, -1},
        {"jp (hl)", 0, 0, -1},      {"call x", 0, 0, -1},        {"jr start", 0, 0, -1},
        {"call eq", 0, 0, -1},      {"call clearlcd", 0, 0, -1},
        {"call CLEARLCD", 3, 0, 0}, {"jp GET_KEY", 3, 0, 0},     {"call UNPACK_HL+2", 3, 0, 0},
        // djnz goes back to a loop head that may read the flags
        {"djnz x", 0, 0, -1},
        // push af stores the flag byte
        {"push af", 0, 0, 1},       {"PUSH AF", 0, 0, 1},        {"push hl", 0, 0, 0},
        {"pop af", 0, 0, 0},        {"ld a,b", 0, 0, 0},         {"ex af,af'", 3, 0, 1},
        {"ldir", 0, 0, 0},          {"nop", 0, 0, 0},            {"adc a,b", 3, 1, 1},
        // a byte in memory is written back after its codes are made
        {"rrc (iy-2)", 3, 0, 0},
        // adc and sbc read the carry and end with their codes in the ccr
        {"sbc hl,de", 3, 1, 1},     {"ADC A,(hl)", 3, 1, 1},     {"sbc a,5", 3, 1, 1},
        // the compares and digit rotates keep the carry of the flag word
        {"cpi", 3, 0, 1},           {"cpdr", 3, 0, 1},           {"rld", 3, 0, 1},
        {"rrd", 3, 0, 1},           {"ldi", 0, 0, 0},            {"ldd", 0, 0, 0},
        {"exx", 0, 0, 0},           {"im 1", 0, 0, 0},           {"ex de,hl", 0, 0, 0},
        // a restart is a call, reti a return
        {"rst 10h", 0, 0, -1},      {"reti", 0, 0, -1},
    };
    for (const flag_class_case& c : cases) {
        std::vector<source_item*> items = build_program({"start:", "=eq 5", c.instruction});
        analyze_program();
        const source_item* item = items.back();
        EXPECT_EQ(c.written, item->flags_written) << c.instruction;
        EXPECT_EQ(c.in_ccr, item->flags_in_ccr) << c.instruction;
        EXPECT_EQ(c.read, item->flags_read) << c.instruction;
    }
}

// save_flags and ccr_valid_on_entry of the program's instructions, in order,
// as strings of digits.
struct liveness_case {
    std::vector<std::string> program;
    std::string save_flags;
    std::string ccr_valid;
};

TEST(FlagLiveness, SavesFlagsThatMayBeReadAndKnowsWhenCcrHoldsThem) {
    const liveness_case cases[] = {
        {{"cp 5", "jr z,x"}, "11", "01"},
        // a label stops the condition codes, not the liveness scan
        {{"cp 5", "x:", "jr z,x"}, "11", "00"},
        {{"cp 5", "ld a,b", "jr z,x"}, "111", "010"},
        {{"and a", "or b", "jr nz,x"}, "011", "011"},
        {{"cp 5", "; note", "'  jr z,x", "db 1", "dw 2", "dbs ab", "=k 3", "jr z,x"}, "11", "01"},
        // the end of the program counts as a use
        {{"cp 5"}, "1", "0"},
        {{"cp 5", "ld a,b"}, "11", "01"},
        {{"cp 5", "call CLEARLCD"}, "01", "01"},
        {{"cp 5", "call x"}, "11", "01"},
        {{"cp 5", "jp (hl)"}, "11", "01"},
        {{"cp 5", "ret"}, "11", "01"},
        {{"scf", "scf"}, "01", "00"},
        {{"scf", "ccf"}, "11", "00"},
        {{"scf", "cp 1"}, "01", "00"},
        {{"cp 1", "scf", "jr c,x"}, "111", "010"},
        // a flagless instruction is overwritten by the next one that neither
        // reads nor writes only the carry
        {{"ld a,b", "ld c,d"}, "01", "00"},
        {{"ld a,b", "scf", "ld c,d"}, "011", "000"},
        {{"ld a,b", "cp 1"}, "01", "00"},
        // add to a pair writes the carry and keeps the rest
        {{"cp 1", "add hl,de", "jr z,x"}, "111", "010"},
        {{"add hl,hl", "jr nc,x"}, "11", "00"},
        {{"add hl,hl", "scf"}, "01", "00"},
        {{"scf", "add hl,de", "ret"}, "011", "000"},
        // cpl keeps the zero flag of the cp and ends with no flags in the ccr
        {{"cp 5", "cpl", "jr nz,x"}, "111", "010"},
        // the second rla reads the carry of the first
        {{"ld a,0C0h", "rla", "rla"}, "111", "001"},
        {{"rra", "ld b,a"}, "11", "01"},
        // push af stores the cp's flags, pop af brings them back for the jr
        {{"cp 5", "push af", "or 1", "pop af", "jr z,x"}, "10111", "01010"},
        // the loop head may read flags written in the loop body
        {{"x:", "dec c", "djnz x", "cp 1"}, "101", "010"},
        {{"inc hl", "jr z,x"}, "11", "00"},
        {{"inc h", "jr z,x"}, "11", "00"},
    };
    for (const liveness_case& c : cases) {
        std::vector<source_item*> instructions = instructions_of(build_program(c.program));
        analyze_program();
        std::string save_flags;
        std::string ccr_valid;
        for (const source_item* item : instructions) {
            save_flags += std::to_string(item->save_flags);
            ccr_valid += std::to_string(item->ccr_valid_on_entry);
        }
        EXPECT_EQ(c.save_flags, save_flags) << c.program.front() << " / " << c.program.back();
        EXPECT_EQ(c.ccr_valid, ccr_valid) << c.program.front() << " / " << c.program.back();
    }
}

TEST(FlagLiveness, ClearsTheFieldsOfEveryItemFirst) {
    std::vector<source_item*> items =
        build_program({"x:", "; note", "ld a,b", "db 1", "ld c,d", "=k 1"});
    for (source_item* item : items) {
        item->flags_written = item->flags_in_ccr = item->flags_read = 1;
        item->ccr_valid_on_entry = item->save_flags = 1;
    }
    analyze_program();
    for (const source_item* item : items) {
        EXPECT_EQ(0, item->flags_written) << item->text;
        EXPECT_EQ(0, item->flags_in_ccr) << item->text;
        EXPECT_EQ(0, item->flags_read) << item->text;
        EXPECT_EQ(0, item->ccr_valid_on_entry) << item->text;
    }
    EXPECT_EQ(0, items[2]->save_flags);  // overwritten by ld c,d
    EXPECT_EQ(1, items[4]->save_flags);
    EXPECT_EQ(0, items[0]->save_flags);
}

// The scans as they read: forward from every instruction.
int literal_scan_flag_use(const source_item* start, int written) {
    for (const source_item* y = start; y; y = y->next) {
        if (y->kind != ITEM_INSTRUCTION) continue;
        if (y->flags_read != 0) return 2;
        if (y->flags_written == FLAGS_ALL || y->flags_written == written) return 1;
    }
    return 3;
}

int literal_ccr_valid_on_entry(const source_item* item) {
    const source_item* before = item->prev;
    while (before && before->kind != ITEM_INSTRUCTION && before->kind != ITEM_LABEL) {
        before = before->prev;
    }
    return before && before->kind == ITEM_INSTRUCTION && before->flags_in_ccr == 1 ? 1 : 0;
}

TEST(FlagLiveness, SweepAgreesWithForwardScansOnGeneratedPrograms) {
    struct generated {
        unsigned seed;
        const std::vector<std::string>* pool;
        int label_percent;
    };
    const generated programs[] = {
        {1, &test::mixed_instructions(), 5},       {2, &test::mixed_instructions(), 1},
        {3, &test::mixed_instructions(), 20},      {4, &test::long_search_instructions(), 0},
        {5, &test::long_search_instructions(), 2},
    };
    for (const generated& g : programs) {
        build_program(test::generate_program(g.seed, 3000, *g.pool, g.label_percent));
        analyze_program();
        int saved = 0;
        int dropped = 0;
        for (const source_item* x = item_list.head; x; x = x->next) {
            if (x->kind != ITEM_INSTRUCTION) continue;
            int expected = literal_scan_flag_use(x->next, x->flags_written) == 1 ? 0 : 1;
            ASSERT_EQ(expected, x->save_flags) << "seed " << g.seed << " at " << x->text;
            ASSERT_EQ(literal_ccr_valid_on_entry(x), x->ccr_valid_on_entry) << "seed " << g.seed;
            (x->save_flags ? saved : dropped) += 1;
        }
        EXPECT_GT(saved, 0) << "seed " << g.seed;
        EXPECT_GT(dropped, 0) << "seed " << g.seed;
    }
}

}  // namespace
}  // namespace zedmorph
