// Inputs that must neither crash nor hang the parser, nor lose what was
// already parsed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "parser/parser.h"
#include "support/dialect.h"
#include "support/harness.h"

namespace zedmorph {
namespace {

using test::listing_head;

// Counts non-overlapping matches: the search resumes just past each match, so "aaaa" holds "aa"
// twice, not three times.
std::size_t count_of(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t p = 0; (p = text.find(what, p)) != std::string::npos; p += what.size()) ++n;
    return n;
}

TEST(ParserBadInput, NulBytesEndTheirLine) {
    // The explicit length keeps the embedded NUL bytes, which constructing from the literal alone
    // would cut at the first one; the expected listing shows that text after a NUL on a line ("
    // ld" here) never reaches the parser.
    const std::string source("\0\0\0\n nop\0 ld\n\0", 15);
    const test::run_result run = test::convert_source(source, {"debug"}, false);
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(listing_head + "   Line:\n   Line: nop\nInstruc: nop - Arg1  - Arg2 \n   Line:\n", run.output);
}

TEST(ParserBadInput, TenMegabyteLine) {
    // Ten million 'a' bytes with no blank, comma or colon make one word, so cleanup writes
    // nothing.
    const std::string source(10000000, 'a');
    const test::run_result cleanup = test::convert_source(source + "\n", {"cleanup"}, false);
    EXPECT_EQ(0, cleanup.status);
    EXPECT_EQ("", cleanup.output);
    // Read whole: one line, one label.
    const test::run_result debug = test::convert_source(source + "\n", {"debug"});
    // The parser's line count of 1 shows the line was not split into several reads.
    EXPECT_EQ(1, line_count);
    // Only one "   Line:" entry, so no piece of the long line became a line of its own.
    EXPECT_EQ(1u, count_of(debug.output, "   Line:"));
    EXPECT_EQ(listing_head + "   Line:" + source + "\n  Label:" + source + "\n", debug.output);
}

TEST(ParserBadInput, UnbalancedParenthesesAndQuotes) {
    const struct {
        const char* source;
        const char* listing;  // after the source line itself
    } cases[] = {
        {" ld a,(hl\n", "Instruc: ld - Arg1 a - Arg2 (hl\n"},
        {"(x ld a,b\n", "  Label:(xlda,b\n"},
        {" CALL_(\"x)\n", "Instruc: call - Arg1 \"x) - Arg2 \n"},
        {".db \"abc,\n", "     db: \"abc\"\n"},
        {".db \"\n", "     db: \"\"\n"},
        {" ld a,\"b\\c\n", "Instruc: ld - Arg1 a - Arg2 \"b\nInstruc: c - Arg1  - Arg2 \n"},
        {"x = ((\n", "  Equate:Symbol x - Value  ((\n"},
        {" ))((\n", "Instruc: ))(( - Arg1  - Arg2 \n"},
    };
    for (const auto& c : cases) {
        const std::string source = c.source;
        // Each source ends in one newline; dropping it gives the text the listing echoes after "
        // Line:".
        const std::string line = "   Line:" + source.substr(0, source.size() - 1) + "\n";
        EXPECT_EQ(listing_head + line + c.listing, test::convert_source(source, {"debug"}).output)
            << c.source;
    }
}

// Only the items listed after the last "   Line:" entry are compared, i.e. what the macro-use line
// gave; an empty expectation means that line gave no items.
TEST(ParserBadInput, OddMacroDefinitions) {
    const struct {
        const char* source;
        const char* items;
    } cases[] = {
        {"#define E() nop\n E()\n", "Instruc: nop - Arg1  - Arg2 \n"},
        {"#define U(a nop a\n U(1)\n", ""},  // the name word takes the whole line
        {"#define (x) hello\n ,(1)\n", "Instruc: hello - Arg1  - Arg2 \n"},
        {"#define C(,,) ret\n C\n", "Instruc: ret - Arg1  - Arg2 \n"},
    };
    for (const auto& c : cases) {
        const std::string listing = test::convert_source(c.source, {"debug"}).output;
        const std::size_t last_line = listing.rfind("   Line:");
        ASSERT_NE(std::string::npos, last_line) << c.source;
        // The items start just after the newline that ends the last echoed source line.
        EXPECT_EQ(c.items, listing.substr(listing.find('\n', last_line) + 1)) << c.source;
    }
}

// Bytes drawn mostly from the characters the parser reacts to.
std::string garbage(std::uint32_t seed, std::size_t size) {
    // sizeof counts the terminating NUL but not the embedded "\0", so the modulus below can still
    // pick a NUL byte.
    static const char alphabet[] = " \t\n\r,;:\\\"'()#.=$*+-abcXYZ0_\0\xF0\xFF";
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        // Linear congruential step; unsigned arithmetic wraps modulo 2^32.
        seed = seed * 1664525u + 1013904223u;
        // The top 8 bits give pick in 0..255.
        const std::uint32_t pick = seed >> 24;
        // Picks below 200 index the alphabet (pick 35 gives index 5, ';'); 200..255 are written as
        // raw high bytes.
        text += pick < 200 ? alphabet[pick % (sizeof alphabet - 1)] : static_cast<char>(pick);
    }
    return text;
}

TEST(ParserBadInput, GarbageIsParsedWithoutHarm) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        const std::string source =
            "#define R(a) a\\R(a)\n#define ROM_CALL_X(p) ROM_CALL(p)\n" + garbage(seed, 1 << 16);
        for (const char* mode : {"debug", "cleanup", "convert"}) {
            const test::run_result run = test::convert_source(source, {mode});
            // Every mode must finish with status 0 on each of the three 64 KiB inputs.
            EXPECT_EQ(0, run.status) << seed << " " << mode;
        }
    }
}

}  // namespace
}  // namespace zedmorph
