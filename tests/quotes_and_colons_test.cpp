// A colon makes a label only inside the line's first word, and text in
// quotes keeps its blanks through splitting, blank removal and the writer.
#include <gtest/gtest.h>

#include "support/dialect.h"

namespace zedmorph {
namespace {

using test::dialect_case;
using test::joined;

TEST(QuotesAndColons, ColonRuleLooksInTheFirstWordOnly) {
    const dialect_case cases[] = {
        {"hiscorestr .db \"high score:\",0\n",
         {"   Line:hiscorestr .db \"high score:\",0", "  Label:hiscorestr", "     db: \"high score:\"",
          "     db: 0"}},
        {"x ld a,':'\n", {"   Line:x ld a,':'", "  Label:x", "Instruc: ld - Arg1 a - Arg2 ':'"}},
        {"loop:ld a,b\n", {"   Line:loop:ld a,b", "  Label:loop", "Instruc: ld - Arg1 a - Arg2 b"}},
        {"go: jp x:y\n", {"   Line:go: jp x:y", "  Label:go", "Instruc: jp - Arg1 x:y - Arg2 "}},
        // A blank before the colon: still the label, and the statement after it.
        {"kp :    ld a,'K'\n", {"   Line:kp :    ld a,'K'", "  Label:kp", "Instruc: ld - Arg1 a - Arg2 'K'"}},
        {"kp_more :\n", {"   Line:kp_more :", "  Label:kp_more"}},
        {"kp\t:inc a \\ ret\n",
         {"   Line:kp\t:inc a \\ ret", "  Label:kp", "Instruc: inc - Arg1 a - Arg2 ", "Instruc: ret - Arg1  - Arg2 "}},
    };
    for (const dialect_case& c : cases) {
        EXPECT_EQ(test::listing_head + joined(c.expected), test::listing_of(c.source)) << c.source;
    }
}

TEST(QuotesAndColons, QuotedTextKeepsItsBlanks) {
    const dialect_case listed[] = {
        {" ld a , ' ' \n", {"   Line: ld a , ' ' ", "Instruc: ld - Arg1 a - Arg2 ' '"}},
        {" cp \" a b \"\n", {"   Line: cp \" a b \"", "Instruc: cp - Arg1 \" a b \" - Arg2 "}},
        {" .db ' ', \" a b \" , ' x'\n",
         {"   Line: .db ' ', \" a b \" , ' x'", "     db: ' '", "     db: \" a b \"", "     db: ' x'"}},
        {" .dw ' '\n", {"   Line: .dw ' '", "     dw: ' '"}},
        // A quote that is not closed is an ordinary character.
        {" ex af , af'\n", {"   Line: ex af , af'", "Instruc: ex - Arg1 af - Arg2 af'"}},
        {" ld a,' \n", {"   Line: ld a,' ", "Instruc: ld - Arg1 a - Arg2 '"}},
    };
    for (const dialect_case& c : listed) {
        EXPECT_EQ(test::listing_head + joined(c.expected), test::listing_of(c.source)) << c.source;
    }
    EXPECT_EQ(joined({"        move.b  #' ',d7", "        dc.b    ' '"}),
              test::convert_body(" ld a,' '\n .db ' '\n"));
}

// The programs' assembler read 'X without its closing quote as the
// character X, in data and in operands; the quote of af' stays as it is.
TEST(QuotesAndColons, UnclosedCharacterConstantIsTheCharacter) {
    const dialect_case listed[] = {
        {".db 'X,'T'\n", {"   Line:.db 'X,'T'", "     db: 'X'", "     db: 'T'"}},
        {" .db 'a, \"b,'c\" , 'd \n",
         {"   Line: .db 'a, \"b,'c\" , 'd ", "     db: 'a'", "     db: \"b,'c\"", "     db: 'd'"}},
        {" ld a,'X\n", {"   Line: ld a,'X", "Instruc: ld - Arg1 a - Arg2 'X'"}},
        {" cp 'X+1\n", {"   Line: cp 'X+1", "Instruc: cp - Arg1 'X'+1 - Arg2 "}},
        {" ex af,af'\n", {"   Line: ex af,af'", "Instruc: ex - Arg1 af - Arg2 af'"}},
        {" .dw 'X,'T', ' ',1\n", {"   Line: .dw 'X,'T', ' ',1", "     dw: 'X'", "     dw: 'T'", "     dw: ' '",
                                  "     dw: 1"}},
    };
    for (const dialect_case& c : listed) {
        EXPECT_EQ(test::listing_head + joined(c.expected), test::listing_of(c.source)) << c.source;
    }
    EXPECT_EQ(joined({"        move.b  #'X',d7", "        dc.b    'X'", "        dc.b    'T'"}),
              test::convert_body(" ld a,'X\n.db 'X,'T'\n"));
    // GNU as reads the character as its code.
    const std::string gas = test::convert_source(" ld a,'X\n.db 'X,'T'\n", {"gas", "nooriginal"}).output;
    EXPECT_NE(std::string::npos, gas.find("        move.b  #88,d7\n")) << gas;
    EXPECT_NE(std::string::npos, gas.find("        dc.b    88\n        dc.b    84\n")) << gas;
}

}  // namespace
}  // namespace zedmorph
