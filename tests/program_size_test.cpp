// A program whose 68000 code and data cannot fit in the memory block is an
// error: at conversion when the lines written already pass it, else when
// gas assembles the program.
#include <gtest/gtest.h>

#include <string>

#include "codegen/program_size.h"
#include "support/harness.h"
#include "support/runtime_fixture.h"

namespace zedmorph {
namespace {

std::string repeated(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
}

// Each statement the writing emits takes a word at least, each data item
// its bytes; labels, equates, copies of source lines and local labels none.
TEST(ProgramSize, WhatIsWrittenCountsAtLeastItsBytes) {
    struct row {
        std::string source;
        std::uint64_t bytes;
    };
    const row rows[] = {
        {" nop\n", 2},
        // __ADDR 4 and the load, each time
        {" ld a,(hl)\n", 4},
        {" ld a,(hl)\n ld a,(hl)\n", 8},
        // the address follows the load of hl: the use's ";__ADDR 4" is none
        {" ld hl,5\n ld a,(hl)\n", 6},
        {" .db $ed\n", 1},
        {" .db \"Hello, world!\"\n", 13},
        {" .dw label+2\nlabel:\n", 2},
        {"loop:\nx = 3\n", 0},
        // the condition codes loaded, the skip, the call; NC__0: is a label
        {" call nz,sub\nsub:\n ret\n", 8},
    };
    for (const row& r : rows) {
        test::convert_source(r.source, {"nooriginal"});
        EXPECT_EQ(r.bytes, program_bytes_at_least()) << r.source;
    }
    // gas programs meet the limit when they are assembled.
    test::convert_source(" nop\n", {"gas"});
    EXPECT_EQ(0u, program_bytes_at_least());
}

// 12,289 nops and a ret: at least 24,580 bytes, four more than $6000.
TEST(ProgramSize, TooLargeAtConversionIsAnErrorThroughTheBinary) {
    const std::string message =
        "******** ERROR: The program takes at least 24580 bytes of 68000 code and data, more "
        "than the 24576 bytes ($6000) of the memory block\n";
    const test::run_result run =
        test::run_with_files({{"in.z80", repeated(" nop\n", 12289) + " ret\n"}}, {"nooriginal"});
    EXPECT_EQ(2, run.status);
    EXPECT_EQ(message, test::after_banner(run.console));
    EXPECT_NE(std::string::npos, run.output.find("        rts\n" + message + "program_end:\n"));
}

TEST(ProgramSize, ExactlyTheBlockFits) {
    const test::run_result run =
        test::run_with_files({{"in.z80", repeated(" nop\n", 12287) + " ret\n"}}, {"nooriginal"});
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("", test::after_banner(run.console));
    EXPECT_EQ(std::string::npos, run.output.find("ERROR"));
}

class ProgramSizeAssembled : public test::runtime_run {};

// 7,000 loads of HL: each a move.w with its immediate word, four bytes
// (at least two counted at conversion), and the rts: 28,002 bytes.
TEST_F(ProgramSizeAssembled, TooLargeAtAssemblyIsAnErrorThatNamesTheSize) {
    const test::process_result result = run(repeated(" ld hl,$1234\n", 7000) + " ret\n", {});
    EXPECT_NE(0, result.status);
    EXPECT_NE(std::string::npos, result.err.find("Error: value 28002 out of range")) << result.err;
    EXPECT_NE(std::string::npos, result.err.find("does not assemble")) << result.err;
}

}  // namespace
}  // namespace zedmorph
