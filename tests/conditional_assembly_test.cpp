// #if, #ifdef, #ifndef, #else and #endif: which lines are read, and the
// warnings for conditionals that do not balance or cannot be evaluated.
#include <gtest/gtest.h>

#include "support/dialect.h"

namespace zedmorph {
namespace {

using test::dialect_case;
using test::joined;

std::string load_a(int n) { return "        move.b  #" + std::to_string(n) + ",d7"; }

TEST(ConditionalAssembly, OnlyTheBranchTakenIsRead) {
    const dialect_case cases[] = {
        {"#define DEBUG\n#ifdef DEBUG\n ld a,1\n#else\n ld a,2\n#endif\n", {load_a(1)}},
        {"#ifdef DEBUG\n ld a,1\n#else\n ld a,2\n#endif\n", {load_a(2)}},
        {"#ifndef DEBUG\n ld a,1\n#endif\n ld a,2\n", {load_a(1), load_a(2)}},
        {".IFDEF X\n ld a,1\n.Else\n ld a,2\n.ENDIF\n", {load_a(2)}},
        // Nested both ways: a taken branch inside a taken one, and a branch
        // inside one not taken, which stays unread whatever its condition.
        {"#define A 1\n#if A\n #if A == 2\n ld a,1\n #else\n ld a,2\n #endif\n#else\n"
         " #if 1\n ld a,3\n #endif\n#endif\n",
         {load_a(2)}},
        {"#if 0\n#if 1\n ld a,1\n#else\n ld a,2\n#endif\n ld a,3\n#endif\n ld a,4\n", {load_a(4)}},
        // Labels and equates count once met; a later label does not.
        {"X = 5\n#ifdef X\n ld a,1\n#endif\n#ifdef later\n ld a,2\n#endif\nlater:\n",
         {"X    equ      5", load_a(1), "        __LABEL later"}},
        // The operators, precedence as in C; numbers in the dialect's forms.
        {"SIZE = 8\n#define W 4\n#if SIZE*2 == 16 && !(W > 5) || 0\n ld a,1\n#endif\n"
         "#if (W - 1) / 3 != 1 | 0\n ld a,2\n#endif\n#if $10 & $30\n ld a,3\n#endif\n"
         "#if 'A' == 65 && -1 < 0 && 7 - 2 * 3 == 1\n ld a,4\n#endif\n"
         "#if 0FFh == 255 && %101 == 5 && 0x10 == 16 && W >= 4 && W <= 4\n ld a,5\n#endif\n",
         {"SIZE    equ      8", load_a(1), load_a(3), load_a(4), load_a(5)}},
        // Indented, or as a statement after others, a conditional counts too;
        // inside a branch not taken only one that begins its line is seen.
        {" #if 0\n ld a,1\n nop \\ #endif\n #endif\n ld a,2\n", {load_a(2)}},
        {" nop \\ #if 0\n ld a,1\n#endif\n ld a,2\n", {"        nop", load_a(2)}},
    };
    for (const dialect_case& c : cases) {
        EXPECT_EQ(joined(c.expected), test::convert_body(c.source)) << c.source;
    }
}

TEST(ConditionalAssembly, SkippedLinesStayAsOriginalLines) {
    const std::string output = test::convert_source("#if 0\n ld a,1\n#endif\n ret\n", {}).output;
    EXPECT_EQ(joined({"**** This program converted from Z80 to 68K by Zedmorph 0.6",
                      "        INCLUDE \"sim_ti85.h\"", "**** Original Line: #if 0",
                      "**** Original Line:  ld a,1", "**** Original Line: #endif",
                      "**** Original Line:  ret", "        rts", "program_end:", "        END"}),
              output);
}

// Each case: the source, the warnings at the top of the output file, then
// the converted body, which keeps everything parsed.
struct bad_case {
    std::string source;
    std::vector<std::string> warnings;
    std::vector<std::string> body;
};

TEST(ConditionalAssembly, BadConditionalsAreWarnedAboutAndLoseNothing) {
    const std::string w = "******** WARNING: ";
    const bad_case cases[] = {
        {"#else\n ld a,1\n#endif\n ld a,2\n",
         {w + "Unbalanced conditional else at line 1 of in.z80",
          w + "Unbalanced conditional endif at line 3 of in.z80"},
         {load_a(1), load_a(2)}},
        {"#if 1\n#else\n#else\n ld a,1\n#endif\n",
         {w + "Unbalanced conditional else at line 3 of in.z80"}, {}},
        {"#if 1\n ld a,1\n", {w + "Conditional not closed if 1 at line 1 of in.z80"}, {load_a(1)}},
        {"#ifdef A\n#ifndef B\n ld a,1\n",
         {w + "Conditional not closed ifdef A at line 1 of in.z80",
          w + "Conditional not closed ifndef B at line 2 of in.z80"},
         {}},
        {"#if (1\n ld a,1\n#endif\n ld a,2\n", {w + "Condition cannot be evaluated (1"}, {load_a(2)}},
        {"#if UNDEFINED\n ld a,1\n#else\n ld a,2\n#endif\n",
         {w + "Condition cannot be evaluated UNDEFINED"}, {load_a(2)}},
        {"#if 1/0\n#endif\n#if 1 +\n#endif\n#if\n#endif\n",
         {w + "Condition cannot be evaluated 1/0", w + "Condition cannot be evaluated 1 +",
          w + "Condition cannot be evaluated "},
         {}},
        // A define that stands for itself has no value, and does not hang.
        {"#define X X+1\n#if X\n#endif\n", {w + "Condition cannot be evaluated X"}, {}},
    };
    for (const bad_case& c : cases) {
        const test::run_result run = test::run_with_files({{"in.z80", c.source}}, {"nooriginal"});
        const std::string header =
            "**** This program converted from Z80 to 68K by Zedmorph 0.6\n"
            "        INCLUDE \"sim_ti85.h\"\n";
        EXPECT_EQ(joined(c.warnings) + header + joined(c.body) + "program_end:\n        END\n",
                  run.output)
            << c.source;
    }
}

TEST(ConditionalAssembly, ABranchEndsWithItsFile) {
    const test::run_result run = test::run_with_files(
        {{"in.z80", "#include inc.z80\n ld a,2\n#endif\n"}, {"inc.z80", "#ifdef A\n ld a,1\n"}},
        {"nooriginal"});
    EXPECT_EQ(joined({"******** WARNING: Conditional not closed ifdef A at line 1 of inc.z80",
                      "******** WARNING: Unbalanced conditional endif at line 3 of in.z80",
                      "**** This program converted from Z80 to 68K by Zedmorph 0.6",
                      "        INCLUDE \"sim_ti85.h\"", load_a(2), "program_end:", "        END"}),
              run.output);
    EXPECT_EQ(joined({"inc.z80:1: ******** WARNING: Conditional not closed ifdef A at line 1 of inc.z80",
                      "in.z80:3: ******** WARNING: Unbalanced conditional endif at line 3 of in.z80",
                      "2 warnings: 1 Conditional not closed, 1 Unbalanced conditional"}),
              test::after_banner(run.console));
}

}  // namespace
}  // namespace zedmorph
