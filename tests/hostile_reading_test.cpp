// Reading costs in proportion to the text read and written, whatever the
// defines, conditions and operands ask for: what cannot fit stops once,
// with the existing warnings, and the rest converts. (The timings are in
// bench/hostile.py, not here.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "parser/nesting.h"
#include "parser/parser.h"
#include "support/dialect.h"

namespace zedmorph {
namespace {

using test::joined;

// D0 is 1; each D{k} is D{k-1}+D{k-1}, so D30 stands for 2^30 ones.
std::string fan_out_defines() {
    std::string text = "#define D0 1\n";
    for (int k = 1; k <= 30; ++k) {
        text += "#define D" + std::to_string(k) + " D" + std::to_string(k - 1) + "+D" +
                std::to_string(k - 1) + "\n";
    }
    return text;
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Every use of D30 is warned about and stays as written; the work each one
// did counts against the run, so that the expansions of the whole run stay
// within 256 KiB plus 256 bytes per source byte. A small define on the line
// after still works.
TEST(HostileReading, ADefineTooLargeToExpandStopsAtEveryUseWithinOneAllowance) {
    std::string source = fan_out_defines();
    for (int i = 0; i < 40; ++i) source += " ld a,D30\n";
    source += " ld a,D2\n";
    const std::string body = test::warned_body(source);
    EXPECT_EQ(40u, count_of(body, "******** WARNING: Macro expansion too deep  a,D30\n")) << body;
    EXPECT_EQ(40u, count_of(body, "        move.b  #D30,d7\n")) << body;
    EXPECT_NE(std::string::npos, body.find("        move.b  #1+1+1+1,d7\n")) << body;
    EXPECT_LE(nesting.expansion_bytes, (std::size_t{1} << 18) + 256 * source.size());
}

// A name is read once in each condition however often the names it stands
// for are used, so D30 has its value at once.
TEST(HostileReading, AConditionReadsEachNameOnce) {
    std::string source = fan_out_defines();
    for (int i = 0; i < 100; ++i) source += "#if D30 == 1 << 30 && D29 + D29 = D30\n ld a,1\n#endif\n";
    std::string expected;
    for (int i = 0; i < 100; ++i) expected += "        move.b  #1,d7\n";
    EXPECT_EQ(expected, test::warned_body(source));
}

// Conditions take their steps from an allowance of the run, 131,072 steps
// plus 16 a source byte: a define of 8,000 bytes read in condition after
// condition is read until the allowance is spent, and the conditions after
// that cannot be evaluated.
TEST(HostileReading, ConditionsShareTheRunsAllowance) {
    std::string source = "#define L 1";
    for (int i = 0; i < 4000; ++i) source += "+1";
    source += "\n";
    for (int i = 0; i < 400; ++i) source += "#if L\n ld a,1\n#endif\n";
    const std::string body = test::warned_body(source);
    const std::size_t failed = count_of(body, "******** WARNING: Condition cannot be evaluated L\n");
    EXPECT_GT(failed, 0u);
    EXPECT_LT(failed, 400u);
    EXPECT_EQ(400u - failed, count_of(body, "        move.b  #1,d7\n"));
    EXPECT_LE(nesting.condition_steps, (std::size_t{1} << 17) + 16 * source.size());
}

// The definition that #defcont continues belongs to its run.
TEST(HostileReading, AContinuationDoesNotReachIntoTheNextRun) {
    test::warned_body("#define M(a,b) ld a,b\n");
    EXPECT_EQ("******** WARNING: Continuation without a define above it \\ nop\n",
              test::warned_body("#defcont \\ nop\n"));
}

// A small source that includes a file of 5 KB including itself twice: the
// first reading is free, the readings after it may bring in 64 KiB plus 16
// bytes for every byte read once, so the file is read some thirty times
// (before, some 800 times).
TEST(HostileReading, AFileIncludingItselfIsReadAFewTimes) {
    const std::string dir = test::make_temp_dir();
    std::string include;
    for (int i = 0; i < 500; ++i) include += " ld a,(hl)\n";
    include += "#include inc.z80\n#include inc.z80\n";
    test::write_file(dir + "/inc.z80", include);
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const std::string source = "#include inc.z80\n";
    test::convert_source(source, {"cleanup"});
    std::filesystem::current_path(saved);
    std::filesystem::remove_all(dir);
    const std::size_t readings = static_cast<std::size_t>(line_count - 1) / 502;
    const std::size_t allowed = (std::size_t{1} << 16) + 16 * (source.size() + include.size());
    EXPECT_EQ(1 + allowed / include.size(), readings);
}

// An operand of a hundred thousand terms is read as one sum.
TEST(HostileReading, ALongOperandIsOneSum) {
    std::string operand = "x";
    for (int i = 0; i < 50000; ++i) operand += "+x-x";
    const std::string body = test::warned_body("x:\n ld a,(" + operand + ")\n");
    EXPECT_EQ(std::string::npos, body.find("WARNING")) << body.substr(0, 300);
    EXPECT_NE(std::string::npos, body.find("        __LABEL x\n"));
}

}  // namespace
}  // namespace zedmorph
