// The TASM forms TI sources are written in: .end, #defcont, the equ
// spellings, #define constants in operands and data, and the jp guard.
#include <gtest/gtest.h>

#include "support/dialect.h"

namespace zedmorph {
namespace {

using test::dialect_case;
using test::joined;
using test::listing_head;

// Builds the listing line for one instruction. Missing operands stay empty, so instruction("nop")
// gives "Instruc: nop - Arg1  - Arg2 ", with two blanks before each dash.
std::string instruction(const std::string& mnemonic, const std::string& first = "",
                        const std::string& second = "") {
    return "Instruc: " + mnemonic + " - Arg1 " + first + " - Arg2 " + second;
}

// Each case's whole listing must equal the shared head followed by its expected lines. Any
// warnings are expected ahead of the head, so a case that warns passes only when the warning text
// comes first in the listing.
void check_listings(const std::vector<dialect_case>& cases, const std::string& warnings = "") {
    for (const dialect_case& c : cases) {
        // The source is streamed after a mismatch so that a failure names the case that broke.
        EXPECT_EQ(warnings + listing_head + joined(c.expected), test::listing_of(c.source))
            << c.source;
    }
}

TEST(DialectForms, EndStopsTheFile) {
    // The second case shows that ".END" also drops the rest of its own line after a "\" separator,
    // so "ret" never runs and neither does the next line. The third case lists the .end inside
    // "#if 0" but keeps reading past it.
    check_listings({
        {" ld a,1\n .end\n ld a,2\nmail text: not read\n",
         {"   Line: ld a,1", instruction("ld", "a", "1"), "   Line: .end"}},
        {" nop \\ .END \\ ret\n halt\n", {"   Line: nop \\ .END \\ ret", instruction("nop")}},
        // Not inside a branch that is not taken.
        {"#if 0\n.end\n#endif\n ret\n",
         {"   Line:#if 0", "   Line:.end", "   Line:#endif", "   Line: ret", instruction("ret")}},
    });
    // An include file's .end ends only that file.
    const test::run_result run = test::run_with_files(
        {{"in.z80", "#include inc.z80\n ld a,3\n"}, {"inc.z80", " ld a,1\n#END\n ld a,2\n"}},
        {"nooriginal"});
    // "nooriginal" keeps source lines out of the output, so the included "ld a,1" and the outer
    // "ld a,3" must be adjacent. This proves the include's "ld a,2" was dropped and the outer file
    // went on.
    EXPECT_NE(std::string::npos,
              run.output.find("        move.b  #1,d7\n        move.b  #3,d7\nprogram_end:\n"));
}

TEST(DialectForms, DefcontContinuesTheDefineAbove) {
    // The first case shows "#defcont" and ".DEFCONT" both appending to the same define, so SPRITE
    // expands to three instructions. The second shows a parameter being substituted in the
    // continuation as well as in the first line.
    check_listings({
        {"#define SPRITE ld a,1\n#defcont \\ ld b,2\n.DEFCONT \\ ld c,3\n SPRITE\n",
         {"   Line:#define SPRITE ld a,1", "   Line:#defcont \\ ld b,2", "   Line:.DEFCONT \\ ld c,3",
          "   Line: SPRITE", instruction("ld", "a", "1"), instruction("ld", "b", "2"),
          instruction("ld", "c", "3")}},
        {"#define PUT(x) ld a,x\n#defcont \\ ld (hl),x\n PUT(7)\n",
         {"   Line:#define PUT(x) ld a,x", "   Line:#defcont \\ ld (hl),x", "   Line: PUT(7)",
          instruction("ld", "a", "7"), instruction("ld", "(hl)", "7")}},
        // The continuation of a define that was ignored is ignored with it.
        {"#define M ld a,1\n#define M ld a,2\n#defcont \\ ld b,2\n M\n",
         {"   Line:#define M ld a,1", "   Line:#define M ld a,2", "   Line:#defcont \\ ld b,2",
          "   Line: M", instruction("ld", "a", "1")}},
    });
    // With no define before it, a continuation makes no instruction. It only warns, quoting the
    // text that follows the directive.
    check_listings({{"#defcont \\ ld a,1\n", {"   Line:#defcont \\ ld a,1"}}},
                   "******** WARNING: Continuation without a define above it \\ ld a,1\n");
}

TEST(DialectForms, EquSpellingsAreEquates) {
    // Each spelling must give the same equate. The value keeps the blank that followed the
    // spelling, hence "Value  8" with two blanks.
    for (const char* spelling : {".equ", "equ", ".EQU", "Equ", "EQU"}) {
        const std::string source = std::string("SIZE ") + spelling + " 8\n";
        // The echoed source line is the source without its newline.
        check_listings({{source, {"   Line:" + source.substr(0, source.size() - 1),
                                  "  Equate:Symbol SIZE - Value  8"}}});
    }
    // "$" turns into a generated __pcrl_0 label placed at the line, and the equate's value refers
    // to that label plus 1.
    check_listings({
        {"SIZE: .equ 8\n", {"   Line:SIZE: .equ 8", "  Equate:Symbol SIZE - Value  8"}},
        {"SIZE:.equ 8\n", {"   Line:SIZE:.equ 8", "  Equate:Symbol SIZE - Value  8"}},
        {"x .equ $+1\n", {"   Line:x .equ $+1", "  Label:__pcrl_0", "  Equate:Symbol x - Value __pcrl_0+1"}},
        // Only the word equ: equals is an instruction after a label.
        {"SIZE equals 8\n", {"   Line:SIZE equals 8", "  Label:SIZE", instruction("equals", "8")}},
    });
    // In conversion the equate becomes a 68K equ line, and the operand keeps the name SIZE rather
    // than the value 8.
    EXPECT_EQ("SIZE    equ      8\n        move.b  #SIZE,d7\n",
              test::convert_body("SIZE .equ 8\n ld a,SIZE\n"));
}

TEST(DialectForms, DefinedConstantsAreReplacedInOperandsAndData) {
    // LegatoOn is replaced in the operand, the .db item and the .dw sum. It is not replaced inside
    // the quoted string, nor in LegatoOnX, where it is only the start of a longer name.
    check_listings({
        {"#define LegatoOn 3\n ld a,LegatoOn\n .db LegatoOn,\"LegatoOn\"\n .dw LegatoOn+1\n ld a,LegatoOnX\n",
         {"   Line:#define LegatoOn 3", "   Line: ld a,LegatoOn", instruction("ld", "a", "3"),
          "   Line: .db LegatoOn,\"LegatoOn\"", "     db: 3", "     db: \"LegatoOn\"",
          "   Line: .dw LegatoOn+1", "     dw: 3+1", "   Line: ld a,LegatoOnX",
          instruction("ld", "a", "LegatoOnX")}},
        // Replacements are searched again; one of two operands, in turn.
        {"#define A B+1\n#define B 2\n#define REGS hl,de\n ld A,A\n ex REGS\n",
         {"   Line:#define A B+1", "   Line:#define B 2", "   Line:#define REGS hl,de",
          "   Line: ld A,A", instruction("ld", "2+1", "2+1"), "   Line: ex REGS",
          instruction("ex", "hl", "de")}},
        // Macros with parameters, and names in quotes, are left alone.
        {"#define F(x) x\n#define Q 1\n ld a,F\n ld a,'Q'\n",
         {"   Line:#define F(x) x", "   Line:#define Q 1", "   Line: ld a,F", instruction("ld", "a", "F"),
          "   Line: ld a,'Q'", instruction("ld", "a", "'Q'")}},
    });
    const std::string self = "******** WARNING: Define replaces itself ";
    // X's text contains X, so X is replaced once, giving "X+1". The run warns, naming X, and the
    // operand is left as "X+1".
    check_listings({{"#define X X+1\n ld a,X\n",
                     {"   Line:#define X X+1", "   Line: ld a,X", instruction("ld", "a", "X+1")}}},
                   self + "X\n");
    // P becomes Q and then P again. The operand ends as "P", and the warning names P.
    check_listings({{"#define P Q\n#define Q P\n ld a,P\n",
                     {"   Line:#define P Q", "   Line:#define Q P", "   Line: ld a,P",
                      instruction("ld", "a", "P")}}},
                   self + "P\n");
}

TEST(DialectForms, BuiltInMacrosAreNotMatchedAgainstTheProgramsMacros) {
    // The program redefines jp as DONT_USE. The built-in JUMP_ and CALL_ still give bra and bsr to
    // the converted label, and only the literal jp line picks up the define and fails as
    // instruction DONT_USE.
    EXPECT_EQ(joined({"        __LABEL here", "        bra     RA_here", "        bsr     RA_here",
                      "******** WARNING: Error on instruction DONT_USE here, "}),
              test::convert_body("#define jp DONT_USE\nhere:\n JUMP_(here)\n CALL_(here)\n jp here\n"));
}

}  // namespace
}  // namespace zedmorph
