// Runs that go wrong end with one clear message and a status of their own,
// never a hang.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "support/runtime_fixture.h"

namespace zedmorph {
namespace {

class RuntimeBadInput : public test::runtime_run {};

TEST_F(RuntimeBadInput, NeverEndingProgramMeetsTheStepLimit) {
    const test::process_result result = run("loop: jr loop\n", {"--steps", "1"});
    EXPECT_EQ(3, result.status);
    EXPECT_NE(std::string::npos, result.err.find("the step limit was reached")) << result.err;
}

TEST_F(RuntimeBadInput, KeyScriptRunsOut) {
    const test::process_result result = run(" ROM_CALL(OTH_PAUSE)\n ROM_CALL(OTH_PAUSE)\n ret\n", {}, "enter\n");
    EXPECT_EQ(2, result.status);
    EXPECT_NE(std::string::npos, result.err.find("the key script ran out")) << result.err;
}

// The converter's console warnings begin with the file (as the user named
// it) and line, and a count ends them; both reach standard error, the
// banner does not.
TEST_F(RuntimeBadInput, ConverterWarningsReachStandardError) {
    const test::process_result result = run(" daa\n ret\n", {});
    EXPECT_EQ(0, result.status);
    EXPECT_EQ("prog.z80:1: ******** WARNING: Error on instruction daa , \n"
              "1 warning: 1 Error on instruction\n",
              result.err);
}

TEST_F(RuntimeBadInput, UnknownKeyName) {
    const test::process_result result = run(" ret\n", {}, "enter\nbanana\n");
    EXPECT_EQ(5, result.status);
    EXPECT_EQ("zedmorph-run: unknown key banana at line 2\n", result.err);
}

// A pointer into the ROM reads 0 and its writes are lost; the run goes on
// and its end counts the uses.
TEST_F(RuntimeBadInput, PointerIntoTheRomIsCountedAndTheRunGoesOn) {
    // The label makes the pointer's address be worked out at run time.
    const test::process_result result =
        run(" ld hl,$1000\n ld a,7\nstore: ld (hl),a\n ld de,$1000\n ld a,(de)\n ld ($8D00),a\n ret\n",
            {"--dump", "8D00:1"});
    EXPECT_EQ(0, result.status) << result.err;
    EXPECT_EQ("mem 8D00: 00\n", test::dump_lines(result.out));
    EXPECT_NE(std::string::npos,
              result.err.find("the program used the ROM ($0000-$7FFF) as memory 2 times")) << result.err;
}

// rst 10h, the ROM's variable search, finds nothing (carry set); the other
// restarts are ROM routines that are not modelled.
TEST_F(RuntimeBadInput, OnlyTheVariableSearchRestartReturns) {
    const test::process_result found =
        run(" rst 10h\n ld a,1\n jr c,notfound\n ld a,2\nnotfound: ld ($8D00),a\n ret\n", {"--dump", "8D00:1"});
    EXPECT_EQ(0, found.status) << found.err;
    EXPECT_EQ("mem 8D00: 01\n", test::dump_lines(found.out));
    const test::process_result stopped = run(" ld a,1\n ld ($8D00),a\n rst 38h\n ld ($8D00),a\n ret\n", {});
    EXPECT_EQ(4, stopped.status);
    EXPECT_NE(std::string::npos, stopped.err.find("zedmorph-run: prog.z80:3: stopped: rst $38 calls a ROM "
                                                  "routine that is not modelled (rst 38h)\n"))
        << stopped.err;
}

TEST_F(RuntimeBadInput, JumpIntoTheRomStops) {
    const test::process_result result = run(" ld hl,$1000\n jp (hl)\n", {});
    EXPECT_EQ(4, result.status);
    EXPECT_EQ(0u, result.err.find("zedmorph-run: prog.z80:2: stopped: the program jumped into the ROM "
                                  "(jp (hl))\n"))
        << result.err;
}

TEST_F(RuntimeBadInput, JumpOutsideTheProgram) {
    const test::process_result result = run(" ld hl,$A000\n jp (hl)\n", {});
    EXPECT_EQ(4, result.status);
    EXPECT_NE(std::string::npos, result.err.find("outside the modelled memory")) << result.err;
}

// Without the cross assembler on PATH the script names the package to
// install. PATH holds only what the script needs besides.
TEST_F(RuntimeBadInput, MissingToolNamesItsPackage) {
    const std::string bin = dir_ + "/bin";
    std::filesystem::create_directory(bin);
    for (const char* tool : {"bash", "dirname", "basename", "mktemp", "rm", "cat", "grep", "cp", "timeout"}) {
        for (const char* dir : {"/usr/bin/", "/bin/"}) {
            const std::string target = std::string(dir) + tool;
            if (access(target.c_str(), X_OK) == 0) {
                std::filesystem::create_symlink(target, bin + "/" + tool);
                break;
            }
        }
    }
    test::write_file(dir_ + "/prog.z80", " ret\n");
    const test::process_result result = test::run_process(ZEDMORPH_RUN, {"prog.z80"}, dir_, "", bin);
    EXPECT_EQ(127, result.status);
    EXPECT_NE(std::string::npos, result.err.find("install the Debian package binutils-m68k-linux-gnu"))
        << result.err;
}

}  // namespace
}  // namespace zedmorph
