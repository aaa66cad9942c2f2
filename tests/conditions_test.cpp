#include <gtest/gtest.h>

#include "z80/conditions.h"

namespace zedmorph {
namespace {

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

TEST(Conditions, OtherOperandsAreNoConditions) {
    for (const char* name : {"pe", "po", "", "loop", "5", "zz", "z,", "nzz", " z", "(c)"}) {
        EXPECT_EQ("", condition_skip_branch(name)) << name;
        EXPECT_EQ("", condition_branch(name)) << name;
    }
}

}  // namespace
}  // namespace zedmorph
