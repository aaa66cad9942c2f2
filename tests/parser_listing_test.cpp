// Source lines against the debug listing they must give, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item_list.h"
#include "core/output.h"
#include "parser/listing.h"
#include "support/dialect.h"
#include "support/harness.h"
#include "support/fresh_run.h"

namespace zedmorph {
namespace {

using test::listing;
using test::listing_head;
using test::listing_of;

using ParserListing = test::fresh_run;

struct listing_case {
    std::string source;
    std::vector<std::string> expected;
};

// The failing source is streamed with each mismatch so the case can be found.
void check(const std::vector<listing_case>& cases) {
    for (const listing_case& c : cases) EXPECT_EQ(listing(c.expected), listing_of(c.source)) << c.source;
}

TEST_F(ParserListing, LabelsInstructionsAndComments) {
    check({
        {"start: ld a,5 ; load\n",
         {"   Line:start: ld a,5 ; load", "Comment:; load", "  Label:start",
          "Instruc: ld - Arg1 a - Arg2 5"}},
        {"loop:  ld a,(hl) \\ inc hl ; next byte\n",
         {"   Line:loop:  ld a,(hl) \\ inc hl ; next byte", "Comment:; next byte", "  Label:loop",
          "Instruc: ld - Arg1 a - Arg2 (hl)", "Instruc: inc - Arg1 hl - Arg2 "}},
        {"loop:ld a,(hl)\n", {"   Line:loop:ld a,(hl)", "  Label:loop", "Instruc: ld - Arg1 a - Arg2 (hl)"}},
        {"loop\n", {"   Line:loop", "  Label:loop"}},
        {"loop ret\n", {"   Line:loop ret", "  Label:loop", "Instruc: ret - Arg1  - Arg2 "}},
        {":x nop\n", {"   Line::x nop", "  Label::x", "Instruc: nop - Arg1  - Arg2 "}},
        // Only a colon inside the first word makes the colon rule.
        {"foo bar:baz\n", {"   Line:foo bar:baz", "  Label:foo", "Instruc: bar:baz - Arg1  - Arg2 "}},
        {"  foo: nop\n", {"   Line:  foo: nop", "Instruc: foo: - Arg1 nop - Arg2 "}},
        {"x=5\n", {"   Line:x=5", "  Label:x=5"}},
    });
}

TEST_F(ParserListing, EmptyBlankAndCommentLines) {
    check({
        {"\n", {"   Line:"}},
        {"   \t \n", {"   Line:   \t "}},
        {"; only a comment\n", {"   Line:; only a comment", "Comment:; only a comment"}},
        {"\tnop\n", {"   Line:\tnop", "Instruc: nop - Arg1  - Arg2 "}},
        {" nop   \n", {"   Line: nop   ", "Instruc: nop - Arg1  - Arg2 "}},
    });
}

TEST_F(ParserListing, CommentsStartOutsideDoubleQuotes) {
    check({
        {" ld a,\";\"\n", {"   Line: ld a,\";\"", "Instruc: ld - Arg1 a - Arg2 \";\""}},
        {" ld a,';'\n", {"   Line: ld a,';'", "Comment:;'", "Instruc: ld - Arg1 a - Arg2 '"}},
        {" ld a,b ; c \\ d\n",
         {"   Line: ld a,b ; c \\ d", "Comment:; c \\ d", "Instruc: ld - Arg1 a - Arg2 b"}},
        {" db \"a\"\"b;\" ; x\n",
         {"   Line: db \"a\"\"b;\" ; x", "Comment:; x", "Instruc: db - Arg1 \"a\"\"b;\" - Arg2 "}},
    });
}

TEST_F(ParserListing, Operands) {
    check({
        {" ld a , b\n", {"   Line: ld a , b", "Instruc: ld - Arg1 a - Arg2 b"}},
        {" ld (ix + 3), a\n", {"   Line: ld (ix + 3), a", "Instruc: ld - Arg1 (ix+3) - Arg2 a"}},
        {" ex af,af'\n", {"   Line: ex af,af'", "Instruc: ex - Arg1 af - Arg2 af'"}},
        {" ld a,b,c\n", {"   Line: ld a,b,c", "Instruc: ld - Arg1 a - Arg2 b"}},
        {" LD A,(HL)\n", {"   Line: LD A,(HL)", "Instruc: LD - Arg1 A - Arg2 (HL)"}},
        {" ld (a, b\n", {"   Line: ld (a, b", "Instruc: ld - Arg1 (a - Arg2 b"}},
        {" ,foo\n", {"   Line: ,foo"}},
        {" nop \\ \\ ret\n",
         {"   Line: nop \\ \\ ret", "Instruc: nop - Arg1  - Arg2 ", "Instruc: ret - Arg1  - Arg2 "}},
    });
}

TEST_F(ParserListing, MacroUsesExpandInPlace) {
    check({
        {" ROM_CALL(CLEARLCD) \\ ret\n",
         {"   Line: ROM_CALL(CLEARLCD) \\ ret", "Instruc: call - Arg1 CLEARLCD - Arg2 ",
          "Instruc: ret - Arg1  - Arg2 "}},
        {" ROM_CALL( GET_KEY )\n", {"   Line: ROM_CALL( GET_KEY )", "Instruc: call - Arg1 GET_KEY - Arg2 "}},
        {" JUMP_NZ(loop) ignored\n", {"   Line: JUMP_NZ(loop) ignored", "Instruc: jp - Arg1 nz - Arg2 loop"}},
        {" CALL_(\n", {"   Line: CALL_(", "Instruc: call - Arg1  - Arg2 "}},
        {"go: CALL_C(x)\n", {"   Line:go: CALL_C(x)", "  Label:go", "Instruc: call - Arg1 c - Arg2 x"}},
    });
}

TEST_F(ParserListing, LineEndsAndNulBytes) {
    check({
        {" nop\r\n ret\r\n", {"   Line: nop", "Instruc: nop - Arg1  - Arg2 ", "   Line: ret", "Instruc: ret - Arg1  - Arg2 "}},
        {" nop", {"   Line: nop", "Instruc: nop - Arg1  - Arg2 "}},
        // A carriage return alone ends a line too (old Macintosh files).
        {" nop\rret\n", {"   Line: nop", "Instruc: nop - Arg1  - Arg2 ", "   Line:ret", "  Label:ret"}},
        {" nop\r ret\r\r\n", {"   Line: nop", "Instruc: nop - Arg1  - Arg2 ", "   Line: ret",
                              "Instruc: ret - Arg1  - Arg2 ", "   Line:"}},
        {" nop\r", {"   Line: nop", "Instruc: nop - Arg1  - Arg2 "}},
        {std::string("ab\0 cd\n nop\n", 12), {"   Line:ab", "  Label:ab", "   Line: nop", "Instruc: nop - Arg1  - Arg2 "}},
        {std::string("\0\n", 2), {"   Line:"}},
    });
}

TEST_F(ParserListing, LongLinesAreReadWhole) {
    // 5,000 bytes: the tail of a long comment stays in the comment.
    const std::string comment = ";" + std::string(4998, 'x');
    EXPECT_EQ(listing({"   Line: " + comment, "Comment:" + comment}),
              listing_of(" " + comment + "\n"));
    // The "ab" past byte 5,000 stays in the comment, and the line ends at the CR LF.
    EXPECT_EQ(listing({"   Line: " + comment + "ab", "Comment:" + comment + "ab", "   Line: nop",
                     "Instruc: nop - Arg1  - Arg2 "}),
              listing_of(" " + comment + "ab\r\n nop\n"));
    // A long operand, and a NUL byte far into a line: the text ends there,
    // and the next line is read as its own.
    const std::string label(3000, 'L');
    EXPECT_EQ(listing({"   Line: jp " + label, "Instruc: jp - Arg1 " + label + " - Arg2 "}),
              listing_of(" jp " + label + "\n"));
    EXPECT_EQ(listing({"   Line: " + comment, "Comment:" + comment, "   Line: ret",
                     "Instruc: ret - Arg1  - Arg2 "}),
              listing_of(" " + comment + std::string(1, '\0') + std::string(3000, 'y') + "\n ret\n"));
}

TEST_F(ParserListing, EmptyInputWritesNoListing) {
    test::run_result run = test::convert_source("", {"debug"});
    EXPECT_EQ(0, run.status);
    // An output file is created even though it stays empty, without even the listing head.
    EXPECT_TRUE(run.output_exists);
    EXPECT_EQ("", run.output);
}

TEST_F(ParserListing, UnknownKindIsMarked) {
    std::FILE* out = std::tmpfile();
    std::FILE* saved = output_file;
    // The listing is redirected to a temporary file; the saved stream is put back before reading
    // so that later tests write where they did before.
    output_file = out;
    item_append(static_cast<item_kind>(4), "x");
    item_append(ITEM_DB_STRING, "Hi");
    write_parser_listing();
    output_file = saved;
    // Writing left the position at the end, so reading starts again from the beginning.
    std::rewind(out);
    char buffer[256] = {};
    // At most 255 bytes are read, far more than the expected text, and the zeroed buffer is never
    // read past n.
    std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, out);
    std::fclose(out);
    EXPECT_EQ(listing_head + "?????     db: \"Hi\"\n", std::string(buffer, n));
}

}  // namespace
}  // namespace zedmorph
