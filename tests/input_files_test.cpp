// What the converter accepts as its input: a regular file, or standard
// input that can be read; and the three ways a line may end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/harness.h"
#include "support/process.h"

namespace zedmorph {
namespace {

struct scratch_dir {
    std::string path = test::make_temp_dir();
    ~scratch_dir() { std::filesystem::remove_all(path); }
};

// Anything else reads as a missing file: the message, status 27, and no
// output file.
TEST(InputFiles, OnlyARegularFileIsAnInput) {
    scratch_dir dir;
    std::filesystem::create_directory(dir.path + "/folder.z80");
    for (const std::string name : {"folder.z80", "/dev/zero", "/dev/null", "."}) {
        std::string console;
        EXPECT_EQ(27, test::run_binary_in(dir.path, {name, "out.asm"}, console)) << name;
        EXPECT_EQ("Unable to open input file!\n", test::after_banner(console)) << name;
        EXPECT_FALSE(test::file_exists(dir.path + "/out.asm")) << name;
    }
}

// Through a shell, which can close standard input or give it a folder.
TEST(InputFiles, StandardInputMustBeReadable) {
    scratch_dir dir;
    test::process_options in_dir;
    in_dir.dir = dir.path;
    in_dir.seconds = 20;
    for (const std::string redirect : {"<&-", "< .", "0>/dev/null"}) {
        const test::process_result run = test::run_command(
            {"/bin/sh", "-c", "exec \"$0\" - out.asm " + redirect, ZEDMORPH_BINARY}, in_dir);
        EXPECT_EQ(27, run.status) << redirect;
        EXPECT_EQ("Unable to open input file!\n", test::after_banner(run.out)) << redirect;
        EXPECT_FALSE(test::file_exists(dir.path + "/out.asm")) << redirect;
    }
    const test::streams piped = test::run_binary_with_streams(dir.path, {"-", "out.asm"}, " ret\n");
    EXPECT_EQ(0, piped.status);
    EXPECT_NE(std::string::npos, test::read_file(dir.path + "/out.asm").find("        rts\n"));
}

// A carriage return alone ends a line, as a line feed and the pair do; none
// of the text after it is lost.
TEST(InputFiles, EveryLineEndCounts) {
    const std::string body =
        "        __LABEL start\n"
        "        move.b  #1,d7\n"
        "        move.b  #2,d7\n"
        "        move.b  #3,d7\n"
        "        rts\n";
    for (const std::string source :
         {"start:\r ld a,1\r ld a,2\r\n ld a,3\n ret\r", "start:\n ld a,1\r\n ld a,2\r ld a,3\r ret"}) {
        const test::run_result run = test::convert_source(source, {"nooriginal"}, false);
        EXPECT_EQ(0, run.status);
        EXPECT_EQ("**** This program converted from Z80 to 68K by Zedmorph 0.6\n"
                  "        INCLUDE \"sim_ti85.h\"\n" + body + "program_end:\n        END\n",
                  run.output);
        EXPECT_EQ("", test::after_banner(run.console));
    }
}

}  // namespace
}  // namespace zedmorph
