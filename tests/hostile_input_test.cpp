// Sources that would cost time or memory out of proportion to their size
// meet a limit instead: the existing warnings say so and the rest converts.
// (Their timing is in bench/hostile.py, not here.)
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/item_list.h"
#include "parser/nesting.h"
#include "parser/parser.h"
#include "support/harness.h"

namespace zedmorph {
namespace {

std::string filler(std::size_t lines) {
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) text += "; filler line of some length\n";
    return text;
}

TEST(HostileInput, NamedPipeIncludeIsNotWaitedOn) {
    const std::string dir = test::make_temp_dir();
    ASSERT_EQ(0, mkfifo((dir + "/pipe").c_str(), 0600));
    test::write_file(dir + "/in.z80", "#include pipe\n ret\n");
    std::string console;
    EXPECT_EQ(0, test::run_binary_in(dir, {"in.z80", "out.asm", "nooriginal"}, console));
    const std::string output = test::read_file(dir + "/out.asm");
    EXPECT_EQ(0u, output.find("******** WARNING: Unable to open include file pipe\n")) << output;
    EXPECT_NE(std::string::npos, output.find("        rts\n")) << output;
    std::filesystem::remove_all(dir);
}

// Each reading brings in the whole file again: files read again may bring
// in 64 KiB plus 16 bytes for every byte of the input file and of each file
// read once, well within the bound below.
TEST(HostileInput, FileIncludingItselfTwiceIsReadABoundedNumberOfTimes) {
    const std::string dir = test::make_temp_dir();
    const std::string source = filler(3000) + "#include in.z80\n#include in.z80\n ret\n";
    test::write_file(dir + "/in.z80", source);
    std::string console;
    EXPECT_EQ(0, test::run_binary_in(dir, {"in.z80", "out.asm", "cleanup"}, console));
    EXPECT_EQ(0u, test::read_file(dir + "/out.asm")
                      .find("******** WARNING: Include nesting too deep in.z80\n"));

    // In-process, for the count of lines read; includes are found from the
    // current directory.
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    test::convert_source(source, {"cleanup"});
    std::filesystem::current_path(saved);
    std::filesystem::remove_all(dir);
    const std::size_t readings = static_cast<std::size_t>(line_count) / 3003;
    EXPECT_LE(readings * source.size(), (std::size_t{1} << 22) + 17 * source.size());
    EXPECT_GT(readings, 2u);
}

// A macro of a thousand statements on every short line: expansions may make
// 131072 statements plus 16 per source byte; the uses beyond are dropped
// with the warning, and what follows them still converts.
TEST(HostileInput, ExpansionsStopAtTheirStatementAllowance) {
    std::string source =
        "#define A nop\\nop\\nop\\nop\\nop\\nop\\nop\\nop\\nop\\nop\n"
        "#define B A\\A\\A\\A\\A\\A\\A\\A\\A\\A\n"
        "#define C B\\B\\B\\B\\B\\B\\B\\B\\B\\B\n";
    for (int i = 0; i < 300; ++i) source += " C\n";
    source += " ret\n";
    const test::run_result run = test::convert_source(source, {"cleanup"});
    EXPECT_EQ(0u, run.output.find("******** WARNING: Macro expansion too deep ")) << run.output;
    std::size_t instructions = 0;
    for (const source_item* item = item_list.head; item; item = item->next) {
        if (item->kind == ITEM_INSTRUCTION) ++instructions;
    }
    EXPECT_LE(instructions, (std::size_t{1} << 17) + 16 * source.size());
    EXPECT_GT(instructions, std::size_t{1} << 16);
    ASSERT_NE(nullptr, item_list.tail);
    EXPECT_EQ("ret", item_list.tail->text);
}

}  // namespace
}  // namespace zedmorph
