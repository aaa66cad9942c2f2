// The option map: the line map beside the output, and the output itself
// unchanged by it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/harness.h"

namespace zedmorph {
namespace {

const std::string map_head = "# zedmorph line map: output line, source line, source file\n";

struct scratch_dir {
    std::string path = test::make_temp_dir();
    ~scratch_dir() { std::filesystem::remove_all(path); }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

struct map_case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // in.z80 first
    std::vector<std::string> options;
    std::string map;  // after the first line
};

// Each output line counted by hand from the writer's formats: the header
// is two lines, each source line its "**** Original Line:" copy and then
// its translation, the footer "program_end:" and "END".
TEST(LineMap, StretchesOfOutputNameTheirSourceLines) {
    const map_case cases[] = {
        {"two lines", {{"in.z80", " ld a,1\n ret\n"}}, {}, "1 0 -\n3 1 in.z80\n5 2 in.z80\n7 0 -\n"},
        {"without the copies", {{"in.z80", " ld a,1\n ret\n"}}, {"nooriginal"},
         "1 0 -\n3 1 in.z80\n4 2 in.z80\n5 0 -\n"},
        {"an include file",
         {{"in.z80", "#include \"sub.inc\"\n ret\n"}, {"sub.inc", " ld a,1\n"}},
         {},
         "1 0 -\n3 1 in.z80\n4 1 sub.inc\n6 2 in.z80\n8 0 -\n"},
        // The parser's warning stands above the header and counts as a line.
        {"a warning at the top", {{"in.z80", " .foo\n ret\n"}}, {},
         "1 0 -\n4 1 in.z80\n5 2 in.z80\n7 0 -\n"},
        // Blank lines and comments still get their copy.
        {"a comment line", {{"in.z80", "; hello\n\n ret\n"}}, {},
         "1 0 -\n3 1 in.z80\n4 2 in.z80\n5 3 in.z80\n7 0 -\n"},
        // A macro's lines come from the line that uses it: two additions,
        // then the flags saved for whoever reads them after the return.
        {"a macro", {{"in.z80", "#define TWICE inc a \\ inc a\n TWICE\n ret\n"}}, {"nooriginal"},
         "1 0 -\n3 2 in.z80\n6 3 in.z80\n7 0 -\n"},
    };
    for (const map_case& c : cases) {
        scratch_dir dir;
        for (const auto& [name, text] : c.files) test::write_file(dir / name, text);
        std::vector<std::string> args = {"in.z80", "out.asm", "map"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        std::string console;
        EXPECT_EQ(0, test::run_binary_in(dir.path, args, console)) << c.what;
        EXPECT_EQ(map_head + c.map, test::read_file(dir / "out.asm.map")) << c.what;
    }
}

// The map changes nothing in the output, in either dialect.
TEST(LineMap, OutputIsTheSameWithTheMap) {
    const std::string source = test::read_file(std::string(ZEDMORPH_SOURCE_DIR) + "/examples/bounce.z80");
    for (const std::vector<std::string>& dialect : {std::vector<std::string>{}, {"gas"}}) {
        scratch_dir dir;
        test::write_file(dir / "in.z80", source);
        std::vector<std::string> plain = {"in.z80", "plain.asm"};
        std::vector<std::string> mapped = {"in.z80", "mapped.asm", "map"};
        plain.insert(plain.end(), dialect.begin(), dialect.end());
        mapped.insert(mapped.end(), dialect.begin(), dialect.end());
        std::string plain_console, mapped_console;
        EXPECT_EQ(0, test::run_binary_in(dir.path, plain, plain_console));
        EXPECT_EQ(0, test::run_binary_in(dir.path, mapped, mapped_console));
        EXPECT_EQ(test::read_file(dir / "plain.asm"), test::read_file(dir / "mapped.asm"));
        EXPECT_EQ(plain_console, mapped_console);
        EXPECT_FALSE(test::file_exists(dir / "plain.asm.map"));
        EXPECT_TRUE(test::file_exists(dir / "mapped.asm.map"));
    }
}

TEST(LineMap, NoMapForStandardOutput) {
    scratch_dir dir;
    test::write_file(dir / "in.z80", " ret\n");
    const test::streams result = test::run_binary_with_streams(dir.path, {"in.z80", "-", "map"}, "");
    EXPECT_EQ(0, result.status);
    EXPECT_NE(std::string::npos, result.err.find("******** WARNING: No line map for standard output\n"))
        << result.err;
    EXPECT_FALSE(test::file_exists(dir / "-.map"));
}

// The map would take the input's place: the input survives, status 28.
TEST(LineMap, NeverReplacesTheInput) {
    scratch_dir dir;
    test::write_file(dir / "prog.map", " ret\n");
    std::string console;
    EXPECT_EQ(28, test::run_binary_in(dir.path, {"prog.map", "prog", "map"}, console));
    EXPECT_EQ("Unable to write line map!\n", test::after_banner(console));
    EXPECT_EQ(" ret\n", test::read_file(dir / "prog.map"));
}

TEST(LineMap, OnlyWhenConverting) {
    for (const char* mode : {"debug", "cleanup"}) {
        scratch_dir dir;
        test::write_file(dir / "in.z80", " ret\n");
        std::string console;
        EXPECT_EQ(0, test::run_binary_in(dir.path, {"in.z80", "out.asm", "map", mode}, console));
        EXPECT_FALSE(test::file_exists(dir / "out.asm.map")) << mode;
    }
}

}  // namespace
}  // namespace zedmorph
