// A whole run in memory, as the fuzz target makes it: the same output and
// console text and status as a run on files, with no file opened.
#include <gtest/gtest.h>

#include <string>

#include "driver/driver.h"
#include "support/harness.h"

namespace zedmorph {
namespace {

TEST(MemoryRun, GivesWhatARunOnFilesGives) {
    const std::string source = "start:\n ld a,(x)\n jr start\n ret\n";
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"debug"}, {"gas", "nocase"}, {"strict"}, {"cleanup"}}) {
        const test::run_result on_files = test::run_with_files({{"in.z80", source}}, options);
        std::vector<std::string> args{"zedmorph", "in.z80", "out.asm"};
        args.insert(args.end(), options.begin(), options.end());
        // Twice: each run starts from a clean state.
        for (int i = 0; i < 2; ++i) {
            const memory_run run = run_zedmorph_in_memory(args, source);
            EXPECT_EQ(on_files.status, run.status) << options.size();
            EXPECT_EQ(on_files.output, run.output);
            EXPECT_EQ(on_files.console, run.console);
        }
    }
}

TEST(MemoryRun, StandardStreamsAndEdges) {
    const memory_run piped = run_zedmorph_in_memory({"zm", "-", "-", "strict"}, " ld a,(x)\n");
    EXPECT_EQ(1, piped.status);
    EXPECT_NE(std::string::npos, piped.console.find("<stdin>:1: ******** WARNING: ")) << piped.console;
    EXPECT_NE(std::string::npos, piped.output.find("******** WARNING: ")) << piped.output;

    const memory_run empty = run_zedmorph_in_memory({"zm", "in.z80", "out.asm"}, "");
    EXPECT_EQ(0, empty.status);
    EXPECT_EQ("", empty.output);

    const memory_run usage = run_zedmorph_in_memory({"zm", "in.z80"}, " nop\n");
    EXPECT_EQ(666, usage.status);
    EXPECT_EQ("", usage.output);
    EXPECT_NE(std::string::npos, test::after_banner(usage.console).find("Usage: zm infile"));

    // A source with NUL bytes and no final line end is read whole.
    const std::string nul_source("ab\0 cd\n nop", 11);
    const memory_run with_nul = run_zedmorph_in_memory({"zm", "in.z80", "out.asm", "debug"}, nul_source);
    EXPECT_EQ(test::convert_source(nul_source, {"debug"}).output, with_nul.output);
}

}  // namespace
}  // namespace zedmorph
