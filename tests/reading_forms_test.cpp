// Source forms read as the dialect's preprocessor and assembler read them:
// "=" in a condition, defined constants in equate values, jumps to labels
// that spell a register, and operands that are no operand at all.
#include <gtest/gtest.h>

#include "support/dialect.h"

namespace zedmorph {
namespace {

using test::dialect_case;
using test::joined;

std::string load_a(const std::string& value) { return "        move.b  #" + value + ",d7"; }

TEST(ReadingForms, ASingleEqualsSignInAConditionIsEquality) {
    const dialect_case cases[] = {
        {"#if 1 = 1\n ld a,1\n#endif\n#if 0 = 0\n ld a,2\n#endif\n#if 2 = 3\n ld a,3\n#endif\n",
         {load_a("1"), load_a("2")}},
        {"#define N 4\n#if N = 4 && N=4\n ld a,1\n#else\n ld a,2\n#endif\n", {load_a("1")}},
        {"#if 5 = 4 + 1 == 1\n ld a,1\n#endif\n#if 7 <= 7 = 1\n ld a,2\n#endif\n",
         {load_a("1"), load_a("2")}},
    };
    for (const dialect_case& c : cases) {
        EXPECT_EQ(joined(c.expected), test::warned_body(c.source)) << c.source;
    }
}

TEST(ReadingForms, DefinedConstantsAreReplacedInEquateValues) {
    const dialect_case cases[] = {
        // The value keeps the blank after "=".
        {"#define N 5\nX = N+1\n ld a,X\n", {"X    equ      5+1", load_a("X")}},
        {"#define N 5\n#define M N*2\nY .equ M-N\nZ: equ (M)\n",
         {"Y    equ      5*2-5", "Z    equ      (5*2)"}},
        // A whole word only.
        {"#define N 5\nNN = N1+N\n", {"******** WARNING: Undefined name N1", "NN    equ      N1+5"}},
        // Without a define the value stays as written.
        {"W = N+1\n", {"******** WARNING: Undefined name N", "W    equ      N+1"}},
    };
    for (const dialect_case& c : cases) {
        EXPECT_EQ(joined(c.expected), test::warned_body(c.source)) << c.source;
    }
}

// A constant used as the first word is replaced as text: what follows it
// on the statement follows its replacement. After a macro with parameters
// the rest is still dropped.
TEST(ReadingForms, TheTextAfterAConstantFollowsItsReplacement) {
    const dialect_case cases[] = {
        {"#define LOADA ld a,\n LOADA 5\n", {load_a("5")}},
        {"#define N 7\n#define LOADA ld a,\n LOADA N \\ LOADA 2\n", {load_a("7"), load_a("2")}},
        {"#define BYTES .db\n BYTES 1,2\n", {"        dc.b    1", "        dc.b    2"}},
        {"#define LOAD(r) ld r,\n LOAD(a) 5\n LOAD(a)\n",
         {"******** WARNING: Error on instruction ld a, ",
          "******** WARNING: Error on instruction ld a, "}},
    };
    for (const dialect_case& c : cases) {
        EXPECT_EQ(joined(c.expected), test::warned_body(c.source)) << c.source;
    }
}

// A label may spell a register; as the target of a jump it can only be the
// label.
TEST(ReadingForms, JumpsReachLabelsThatSpellARegister) {
    const std::string body = test::warned_body(
        "l:\n nop\nhl:\n ret\naf:\n jr l\n jp af\n call hl\n cp 1\n jp nz,l\n call z,hl\n");
    for (const std::string line :
         {"        bra     RA_l\n", "        bra     RA_af\n", "        bsr     RA_hl\n",
          "        bne   RA_l\n", "        jsr     RA_hl\n"}) {
        EXPECT_NE(std::string::npos, body.find(line)) << line << body;
    }
    EXPECT_EQ(std::string::npos, body.find("WARNING")) << body;
}

TEST(ReadingForms, AnOperandOfAmpersandsOnlyOrBeforeARegisterIsAnError) {
    const std::string w = "******** WARNING: Error on instruction ";
    const dialect_case cases[] = {
        {" and &a,5\n", {w + "and &a, 5"}},
        {" sub a,&\n", {w + "sub a, &"}},
        {" jp pe,&\n", {w + "jp pe, &"}},
        {" ld a,&&b\n", {w + "ld a, &&b"}},
        {" push &hl\n", {w + "push &hl, "}},
        // An ampersand before a name is the address the name stands for.
        {"data = 5\n ld hl,&data\n", {"data    equ      5", "        move.w  #data+0,d4"}},
    };
    for (const dialect_case& c : cases) {
        EXPECT_EQ(joined(c.expected), test::warned_body(c.source)) << c.source;
    }
}

}  // namespace
}  // namespace zedmorph
