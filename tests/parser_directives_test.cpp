// Directives, data definitions and include files, through the debug listing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/dialect.h"

namespace zedmorph {
namespace {

using test::listing;
using test::listing_head;

struct directive_case {
    std::string source;
    std::vector<std::string> expected;  // the listing after its first line
};

TEST(Directives, DataDefinitions) {
    // Contrasts here: an empty operand ends a .db list (1,,2 gives only 1) but .dw passes over it;
    // blanks outside quotes are dropped in .db ("1+2") but split .dw operands, unless parentheses
    // hold them together; an unclosed .db string gets its last character replaced by a closing
    // quote ("abc becomes "ab").
    const directive_case cases[] = {
        {".db 3,\"Hi\",0\n", {"   Line:.db 3,\"Hi\",0", "     db: 3", "     db: \"Hi\"", "     db: 0"}},
        {".DB \"a, b\" , 1 + 2\n", {"   Line:.DB \"a, b\" , 1 + 2", "     db: \"a, b\"", "     db: 1+2"}},
        {" .db 'a',','\n", {"   Line: .db 'a',','", "     db: 'a'", "     db: '", "     db: '"}},
        {".db \"\"\n", {"   Line:.db \"\"", "     db: \"\""}},
        {".db \"abc\n", {"   Line:.db \"abc", "     db: \"ab\""}},
        {".db\n", {"   Line:.db"}},
        {".db 1,,2\n", {"   Line:.db 1,,2", "     db: 1"}},
        {".db 1 \\ 2,3\n", {"   Line:.db 1 \\ 2,3", "     db: 1\\2", "     db: 3"}},
        {"#dw 1,,2\n", {"   Line:#dw 1,,2", "     dw: 1", "     dw: 2"}},
        {".dw label+2, 3\n", {"   Line:.dw label+2, 3", "     dw: label+2", "     dw: 3"}},
        {".dw a + 1\n", {"   Line:.dw a + 1", "     dw: a", "     dw: +", "     dw: 1"}},
        {".Dw (a + 1)\n", {"   Line:.Dw (a + 1)", "     dw: (a+1)"}},
        {".dw\n", {"   Line:.dw"}},
        {"msg: .db \"Hi\",0\n", {"   Line:msg: .db \"Hi\",0", "  Label:msg", "     db: \"Hi\"", "     db: 0"}},
    };
    for (const directive_case& c : cases) {
        EXPECT_EQ(listing(c.expected), test::convert_source(c.source, {"debug"}).output)
            << c.source;
    }
}

TEST(Directives, OrgEndAndDefineLeaveNoItems) {
    // A define with an empty body makes its name expand to nothing, and one with an unclosed
    // parameter list leaves its uses with no items; a user define of CALL_ still gives a call, and
    // SETXY's parameters are trimmed of blanks before y and x are substituted.
    const directive_case cases[] = {
        {".org 0\n #ORG 100h\n", {"   Line:.org 0", "   Line: #ORG 100h"}},
        // Nothing after .end is read, the rest of its own line included.
        {".End\n nop\n", {"   Line:.End"}},
        {" .end \\ nop\n nop\n", {"   Line: .end \\ nop"}},
        {" nop \\ #end\n", {"   Line: nop \\ #end", "Instruc: nop - Arg1  - Arg2 "}},
        {"#define\n#define X\n X\n", {"   Line:#define", "   Line:#define X", "   Line: X"}},
        {"#define TWO nop\\ret\n TWO\n",
         {"   Line:#define TWO nop\\ret", "   Line: TWO", "Instruc: nop - Arg1  - Arg2 ",
          "Instruc: ret - Arg1  - Arg2 "}},
        // Indented, the define line is split first: ret is parsed at once.
        {" #define TWO nop\\ret\n TWO\n",
         {"   Line: #define TWO nop\\ret", "Instruc: ret - Arg1  - Arg2 ", "   Line: TWO",
          "Instruc: nop - Arg1  - Arg2 "}},
        {".DEFINE SETXY( x , y ) ld hl,y*256+x\n SETXY(3,4)\n",
         {"   Line:.DEFINE SETXY( x , y ) ld hl,y*256+x", "   Line: SETXY(3,4)",
          "Instruc: ld - Arg1 hl - Arg2 4*256+3"}},
        {"#define F( body\n F\n", {"   Line:#define F( body", "   Line: F"}},
        {"#define CALL_(x) nop\n CALL_(1)\n",
         {"   Line:#define CALL_(x) nop", "   Line: CALL_(1)", "Instruc: call - Arg1 1 - Arg2 "}},
    };
    for (const directive_case& c : cases) {
        EXPECT_EQ(listing(c.expected), test::convert_source(c.source, {"debug"}).output)
            << c.source;
    }
}

TEST(Directives, UnknownDirectivesAreWarnedAboutFirst) {
    struct {
        std::string source;
        std::string warnings;
    } cases[] = {
        {".foo bar\n", "******** WARNING: Unknown directive foo\n"},
        {". db 1\n", "******** WARNING: Unknown directive \n"},
        {" nop \\ #Bogus(1, 2) x\n", "******** WARNING: Unknown directive Bogus(1,2)\n"},
        {"#include\n", "******** WARNING: Unable to open include file \n"},
        {"#include <nothere.h>\n", "******** WARNING: Unable to open include file <nothere.h>\n"},
        {".include \"nothere.h\"\n", "******** WARNING: Unable to open include file nothere.h\n"},
        {"#include \"\n", "******** WARNING: Unable to open include file \n"},
    };
    for (const auto& c : cases) {
        // Cleanup output holds nothing but the warning text.
        test::run_result run = test::convert_source(c.source, {"cleanup"}, false);
        EXPECT_EQ(c.warnings, run.output) << c.source;
        // On the console: file and line first, and the count by kind last.
        const std::string kind = c.warnings.find("Unknown") != std::string::npos
                                     ? "Unknown directive"
                                     : "Unable to open include file";
        // For the first case the console reads "in.z80:1: ******** WARNING: Unknown directive foo"
        // and then "1 warning: 1 Unknown directive".
        EXPECT_EQ("in.z80:1: " + c.warnings + "1 warning: 1 " + kind + "\n",
                  test::after_banner(run.console))
            << c.source;
        run = test::convert_source(c.source, {"debug"});
        // Position 0 means the warning opens the debug output, before the listing head.
        EXPECT_EQ(0u, run.output.find(c.warnings + listing_head)) << c.source;
    }
}

// Runs the binary in a directory holding `files` (in.z80 among them).
test::run_result run_with_files(const std::map<std::string, std::string>& files,
                                const std::vector<std::string>& options = {"debug"}) {
    // The map is passed on as its pairs in key order; debug is the default option.
    return test::run_with_files({files.begin(), files.end()}, options);
}

TEST(Directives, IncludeFilesStandInPlace) {
    // An include on a backslash-joined line lists the included lines before the rest of its own
    // line (ret); an unquoted name and upper-case INCLUDE work the same.
    const test::run_result run = run_with_files({
        {"in.z80", " nop\n #include \"lib.z80\" \\ ret\n#INCLUDE lib.z80\n halt\n"},
        {"lib.z80", "inner: .db 1\n"},
    });
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(listing({"   Line: nop", "Instruc: nop - Arg1  - Arg2 ",
                                    "   Line: #include \"lib.z80\" \\ ret", "   Line:inner: .db 1",
                                    "  Label:inner", "     db: 1", "Instruc: ret - Arg1  - Arg2 ",
                                    "   Line:#INCLUDE lib.z80", "   Line:inner: .db 1", "  Label:inner",
                                    "     db: 1", "   Line: halt", "Instruc: halt - Arg1  - Arg2 "}),
              run.output);
}

TEST(Directives, IncludeOfADirectoryIsNotRead) {
    const std::string dir = test::make_temp_dir();
    // A directory path fails to open, giving the same warning as a missing file, with the path as
    // written.
    const test::run_result run = test::convert_source("#include " + dir + "\n nop\n", {"cleanup"});
    std::filesystem::remove_all(dir);
    EXPECT_EQ("******** WARNING: Unable to open include file " + dir + "\n", run.output);
}

TEST(Directives, SelfIncludeStopsAfter32Levels) {
    const test::run_result run = run_with_files({{"in.z80", "#include in.z80\n"}});
    EXPECT_EQ(0, run.status);
    // The depth warning comes before the listing head.
    std::string expected = "******** WARNING: Include nesting too deep in.z80\n" + listing_head;
    // 33 entries: the top file's include line and that of each of the 32 nested files; the next
    // include is refused.
    for (int i = 0; i < 33; ++i) expected += "   Line:#include in.z80\n";
    EXPECT_EQ(expected, run.output);
    // The 33rd include line is line 1 of the 32nd include file.
    EXPECT_EQ("in.z80:1: ******** WARNING: Include nesting too deep in.z80\n"
              "1 warning: 1 Include nesting too deep\n",
              test::after_banner(run.console));
}

TEST(Directives, FileIncludingItselfTwiceEnds) {
    const test::run_result run =
        run_with_files({{"in.z80", "#include in.z80\n#include in.z80\n"}}, {"cleanup"});
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(0u, run.output.find("******** WARNING: Include nesting too deep in.z80\n"));
}

}  // namespace
}  // namespace zedmorph
