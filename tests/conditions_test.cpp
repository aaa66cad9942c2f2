/*
 * Checks how Z80 condition names become 68000 branch mnemonics. condition_skip_branch gives the
 * inverse branch and condition_branch the branch that matches the condition. find_condition turns
 * a name into a condition_id once, and the id-based overloads must agree with the name-based ones.
 * Names match in any letter case but only as the whole operand.
 */
#include <gtest/gtest.h>

#include "z80/conditions.h"

namespace zedmorph {
namespace {

// Each row pairs a condition with its inverse, e.g. nz skips with beq and branches with bne, so
// swapping the two columns gives the row of the opposite condition.
TEST(Conditions, SkipAndDirectBranches) {
    struct row { const char* name; const char* skip; const char* direct; };
    for (const row& r : std::initializer_list<row>{
             {"z", "bne", "beq"},  {"Z", "bne", "beq"},  {"nz", "beq", "bne"},
             {"NZ", "beq", "bne"}, {"Nz", "beq", "bne"}, {"c", "bcc", "bcs"},
             {"C", "bcc", "bcs"},  {"nc", "bcs", "bcc"},
             // The sign flag alone: bge and blt would also look at overflow.
             {"p", "bmi", "bpl"},  {"P", "bmi", "bpl"},  {"m", "bpl", "bmi"},
             {"M", "bpl", "bmi"},
         }) {
        EXPECT_EQ(r.skip, condition_skip_branch(r.name)) << r.name;
        EXPECT_EQ(r.direct, condition_branch(r.name)) << r.name;
    }
}

// pe and po are Z80 conditions but get no branch, like any other text. Whitespace, extra letters
// or a trailing comma also defeat the match.
TEST(Conditions, OtherOperandsAreNoConditions) {
    for (const char* name : {"pe", "po", "", "loop", "5", "zz", "z,", "nzz", " z", "(c)"}) {
        EXPECT_EQ("", condition_skip_branch(name)) << name;
        EXPECT_EQ("", condition_branch(name)) << name;
    }
}

// Only c and nc test the carry, only pe and po are parity, and exactly the six conditions with
// 68000 branches report has_branch.
TEST(Conditions, FoundOnceAsIds) {
    struct row { const char* name; condition_id id; bool branch; bool parity; bool carry; };
    for (const row& r : std::initializer_list<row>{
             {"z", CONDITION_Z, true, false, false},   {"NZ", CONDITION_NZ, true, false, false},
             {"c", CONDITION_C, true, false, true},    {"Nc", CONDITION_NC, true, false, true},
             {"p", CONDITION_P, true, false, false},   {"M", CONDITION_M, true, false, false},
             {"pe", CONDITION_PE, false, true, false}, {"PO", CONDITION_PO, false, true, false},
             {"", CONDITION_NONE, false, false, false}, {"loop", CONDITION_NONE, false, false, false},
             {" z", CONDITION_NONE, false, false, false}, {"zz", CONDITION_NONE, false, false, false},
         }) {
        EXPECT_EQ(r.id, find_condition(r.name)) << r.name;
        EXPECT_EQ(r.branch, has_branch(r.id)) << r.name;
        EXPECT_EQ(r.parity, is_parity(r.id)) << r.name;
        EXPECT_EQ(r.carry, tests_carry(r.id)) << r.name;
        // For CONDITION_NONE and the parity ids, the id overloads must also give the empty string
        // the name overloads give.
        EXPECT_EQ(condition_branch(r.name), condition_branch(r.id)) << r.name;
        EXPECT_EQ(condition_skip_branch(r.name), condition_skip_branch(r.id)) << r.name;
    }
}

}  // namespace
}  // namespace zedmorph
