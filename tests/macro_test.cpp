/*
 * Checks the macro facility both directly and through whole conversions. The direct tests install
 * the built-in call and jump families or define their own macros. They then ask is_macro_use
 * whether a text is a use and read what expand_macro writes. macro_argument is tested alone for
 * how it splits an argument list. The conversion tests chain or nest definitions in source text to
 * reach the depth limit, then check the warning, the listing and the console summary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dialect.h"
#include "support/harness.h"
#include "symbols/macros.h"
#include "support/fresh_run.h"

namespace zedmorph {
namespace {

using Macros = test::fresh_run;

// out starts non-empty, so an expansion that leaves it untouched cannot pass for an empty one;
// EXPECT rather than ASSERT lets a failing case still return its text.
std::string expansion_of(const std::string& use) {
    std::string out = "stale";
    EXPECT_TRUE(is_macro_use(use)) << use;
    EXPECT_TRUE(expand_macro(use, out)) << use;
    return out;
}

// A missing argument expands to nothing, leaving ROM_CALL as call with its blank, and arguments
// beyond the parameter list are dropped, as ROM_CALL(a,b) shows.
TEST_F(Macros, BuiltinsCallAndJump) {
    install_builtin_macros();
    const struct {
        const char* use;
        const char* expansion;
    } cases[] = {
        {"ROM_CALL(X)", "call X"},        {"ROM_CALL_Z(X)", "call z,X"},
        {"ROM_CALL_NZ(X)", "call nz,X"},  {"ROM_CALL_C(X)", "call c,X"},
        {"ROM_CALL_NC(X)", "call nc,X"},  {"CALL_(X)", "call X"},
        {"CALL_Z(X)", "call z,X"},        {"CALL_NZ(X)", "call nz,X"},
        {"CALL_C(X)", "call c,X"},        {"CALL_NC(X)", "call nc,X"},
        {"JUMP_(X)", "jp X"},             {"JUMP_Z(X)", "jp z,X"},
        {"JUMP_NZ(loop)", "jp nz,loop"},  {"JUMP_C(X)", "jp c,X"},
        {"JUMP_NC(X)", "jp nc,X"},        {"ROM_CALL(TX_CHARPUT)", "call TX_CHARPUT"},
        {"ROM_CALL", "call "},            {"ROM_CALL(a,b)", "call a"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expansion, expansion_of(c.use));
}

// The bare name JUMP_ counts as a use while ROM_CALLX does not, so a name must stand alone or be
// followed by its list.
TEST_F(Macros, NamesAreCaseSensitive) {
    install_builtin_macros();
    EXPECT_FALSE(is_macro_use("rom_call(X)"));
    EXPECT_FALSE(is_macro_use("ROM_CALLX"));
    EXPECT_FALSE(is_macro_use(""));
    EXPECT_TRUE(is_macro_use("JUMP_"));
}

// Parameter names match inside words and regardless of case: in F(1) every a becomes 1, giving
// c1ll 1, and ADDR matches addr in G(5). Missing arguments become empty, a quoted comma stays
// inside its argument, and a list without its closing parenthesis still expands.
TEST_F(Macros, ParametersAreReplacedByArguments) {
    install_builtin_macros();
    define_macro("SETXY(x,y)", "ld hl,y*256+x");
    define_macro("F(a)", "call a");
    define_macro("G(ADDR)", "jp addr");
    define_macro("NOP2", "nop");
    define_macro("E(,x)", "x,");
    define_macro("Z()", "nop");
    define_macro("W(a", "ld a");
    define_macro("Q(s)", "db s");
    // Traced: in AB(1,2) the a of the body is replaced first, leaving 1b, so ab never matches.
    define_macro("AB(a,ab)", "ab");  // the first parameter in list order wins
    const struct {
        const char* use;
        const char* expansion;
    } cases[] = {
        {"SETXY(3,4)", "ld hl,4*256+3"},
        {"SETXY(3)", "ld hl,*256+3"},
        {"SETXY", "ld hl,*256+"},
        {"F(1)", "c1ll 1"},
        {"G(5)", "jp 5"},
        {"NOP2(whatever)", "nop"},
        {"E(1,2)", "2,"},
        {"Z", "nop"},
        {"W(5", "ld 5"},
        {"Q(\"a,b\")", "db \"a,b\""},
        {"AB(1,2)", "1b"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expansion, expansion_of(c.use));
}

// An argument runs from one separator to the next: first the opening parenthesis, then any comma
// or closing parenthesis, with inner parentheses not counted. So ((1+2),3) yields (1+2, then an
// empty argument between ) and the comma, then 3. Quotes shield separators, an unclosed quote runs
// to the end, and blanks are kept.
TEST_F(Macros, ArgumentsRunBetweenSeparators) {
    const std::string list = "((1+2),3)";
    EXPECT_EQ("(1+2", macro_argument(list, 0));
    EXPECT_EQ("", macro_argument(list, 1));
    EXPECT_EQ("3", macro_argument(list, 2));
    EXPECT_EQ("", macro_argument(list, 3));
    EXPECT_EQ("", macro_argument("", 0));
    EXPECT_EQ("\"a,b)\"", macro_argument("(\"a,b)\")", 0));
    EXPECT_EQ("\"open,", macro_argument("(\"open,", 0));
    EXPECT_EQ(" x ", macro_argument("( x ,y)", 0));
}

// A second definition of a name is ignored even with a different parameter list, so M(2) still
// gives first.
TEST_F(Macros, FirstDefinitionStays) {
    install_builtin_macros();
    define_macro("ROM_CALL(x)", "nop");
    define_macro("M", "first");
    define_macro("M(a)", "second a");
    EXPECT_EQ("call 1", expansion_of("ROM_CALL(1)"));
    EXPECT_EQ("first", expansion_of("M(2)"));
}

// Bytes above 0x7F in a body are copied unchanged; only the parameter p is replaced.
TEST_F(Macros, BodyBytesAreNeverTakenForParameters) {
    install_builtin_macros();
    const std::string body = "db \"\xC3\xA9\xF0\x9F\x98\x80\xFF\xF0\", p";
    define_macro("U(p)", body);
    EXPECT_EQ("db \"\xC3\xA9\xF0\x9F\x98\x80\xFF\xF0\", 7", expansion_of("U(7)"));
    define_macro("V", "\xF0\xF1");
    EXPECT_EQ("\xF0\xF1", expansion_of("V(x)"));
}

// Twenty parameters a to t meet upper-case body letters A to T, so each argument lands only on its
// own letter; for example, d meets D and gives 3.
TEST_F(Macros, EveryParameterOfALongListIsSubstituted) {
    install_builtin_macros();
    std::string names;
    std::string body;
    std::string arguments;
    std::string expected;
    for (int i = 0; i < 20; ++i) {
        const char letter = static_cast<char>('a' + i);
        names += std::string(i ? "," : "") + letter;
        body += std::string(i ? " " : "") + static_cast<char>(letter - 'a' + 'A');
        arguments += (i ? "," : "") + std::to_string(i);
        expected += (i ? " " : "") + std::to_string(i);
    }
    define_macro("LONG(" + names + ")", body);
    EXPECT_EQ(expected, expansion_of("LONG(" + arguments + ")"));
}

// The limit is inclusive: call 12345 has 10 characters, so it is refused at 9 with out left as it
// was, and made at 10.
TEST_F(Macros, ExpansionLongerThanTheLimitIsNotMade) {
    install_builtin_macros();
    std::string out = "kept";
    EXPECT_FALSE(expand_macro("ROM_CALL(12345)", out, 9));
    EXPECT_EQ("kept", out);
    EXPECT_TRUE(expand_macro("ROM_CALL(12345)", out, 10));
    EXPECT_EQ("call 12345", out);
}

using test::listing_head;

// M63 down to M0 takes 64 expansions and still reaches the nop, while M64 needs one more, so the
// warning names M0, where it stopped. The ret after the backslash is still translated.
TEST_F(Macros, ExpansionNestsAtMost64Deep) {
    std::string source = "#define M0 nop\n";
    for (int i = 1; i <= 64; ++i) {
        source += "#define M" + std::to_string(i) + " M" + std::to_string(i - 1) + "\n";
    }
    test::run_result deepest = test::convert_source(source + " M63\n", {"cleanup"});
    EXPECT_EQ("", deepest.output);
    test::run_result beyond = test::convert_source(source + " M64 \\ ret\n", {"debug"}, false);
    const std::string warning = "******** WARNING: Macro expansion too deep M0\n";
    EXPECT_EQ(0u, beyond.output.find(warning + listing_head));
    EXPECT_NE(std::string::npos,
              beyond.output.find("   Line: M64 \\ ret\nInstruc: ret - Arg1  - Arg2 \n"));
    // The use stands on line 66, after the 65 defines.
    EXPECT_EQ("in.z80:66: " + warning + "1 warning: 1 Macro expansion too deep\n",
              test::after_banner(beyond.console));
}

// Each self-referring macro ends with status 0 and one warning naming the use being expanded when
// the limit was reached.
TEST_F(Macros, SelfUseStopsWithOneWarning) {
    const struct {
        const char* source;
        const char* warning;
    } cases[] = {
        {"#define X X\n X\n", "******** WARNING: Macro expansion too deep X\n"},
        {"#define X(a) X(a)\n X(1)\n", "******** WARNING: Macro expansion too deep X(1)\n"},
        {"#define X(a) nop\\X(a)\n X(1)\n", "******** WARNING: Macro expansion too deep X(1)\n"},
    };
    for (const auto& c : cases) {
        test::run_result run = test::convert_source(c.source, {"cleanup"});
        EXPECT_EQ(0, run.status);
        EXPECT_EQ(c.warning, run.output) << c.source;
    }
    // The nop of every level, 64 of them, stands in the listing.
    test::run_result run = test::convert_source("#define X(a) nop\\X(a)\n X(1)\n", {"debug"});
    std::size_t nops = 0;
    for (std::size_t p = 0; (p = run.output.find("Instruc: nop", p)) != std::string::npos; ++p) ++nops;
    EXPECT_EQ(64u, nops);
}

// With 225 nops per body on 500 lines, all 112500 instructions must be listed, and the output must
// begin with Begin rather than a warning.
TEST_F(Macros, LongExpansionsOnEveryLineAreAllMade) {
    std::string body;
    for (int i = 0; i < 225; ++i) body += "nop\\";
    std::string source = "#define BIG(x) " + body + "\n";
    for (int i = 0; i < 500; ++i) source += " BIG(" + std::to_string(i % 10) + ")\n";
    const test::run_result run = test::convert_source(source, {"debug"});
    std::size_t nops = 0;
    for (std::size_t p = 0; (p = run.output.find("Instruc: nop", p)) != std::string::npos; ++p) ++nops;
    EXPECT_EQ(500u * 225u, nops);
    EXPECT_EQ(0u, run.output.find("Begin"));
}

// Each source grows at every level, by doubling, by a lengthening argument or by two more uses,
// yet every run must stop with status 0 and the depth warning first.
TEST_F(Macros, SelfMultiplyingExpansionsEnd) {
    for (const char* source : {"#define A A\\A\n A\n", "#define D(x) D(xxxxxxxx)\n D(1)\n",
                               "#define B nop\\B\\B\n B\n"}) {
        test::run_result run = test::convert_source(source, {"cleanup"});
        EXPECT_EQ(0, run.status) << source;
        EXPECT_EQ(0u, run.output.find("******** WARNING: Macro expansion too deep ")) << source;
    }
}

}  // namespace
}  // namespace zedmorph
