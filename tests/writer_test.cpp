// The output file as write_program writes it from an item list built by
// hand: header and footer, the items of every kind, the translation warning
// and the zkart3dhack title handling.
#include <gtest/gtest.h>

#include <string_view>

#include "codegen/families.h"
#include "codegen/writer.h"
#include "core/item_list.h"
#include "core/options.h"
#include "core/source_lines.h"
#include "core/version.h"
#include "support/fresh_run.h"
#include "support/translate_harness.h"
#include "symbols/definitions.h"
#include "z80/instruction.h"

namespace zedmorph {
namespace {

// A source line, recorded as the line reader records it.
void read_line(std::string_view text) { source_lines.append(text, current_origin); }

using test::capture;
using test::captured;

const std::string title =
    "**** This program converted from Z80 to 68K by Zedmorph " + std::string(zedmorph_version) + "\n";
const std::string plain_header = title + "        INCLUDE \"sim_ti85.h\"\n";
const char* const plain_footer =
    "program_end:\n"
    "        END\n";
const std::string exs_header = title +
                               "EXACT_STACK equ 1\n"
                               "        INCLUDE \"sim_ti85.h\"\n";
const char* const exs_footer =
    "        EVEN\n"
    "___byebye:\n"
    "        jsr     ti85lib2@0012\n"
    "program_end:\n"
    "        END\n";

// Each test sets options and builds the item list directly, then reads back what write_program
// printed through capture. The tests rely on the fixture's starting state: EveryItemKind expects
// original lines to be on without setting them.
class Writer : public test::fresh_run {
protected:
    // The operand defaults are empty strings, so a call names only the operands it has. For
    // example, instruction("nop") appends a nop with both operands empty.
    static void instruction(const char* mnemonic, const char* operand1 = "",
                            const char* operand2 = "") {
        append_instruction(mnemonic, operand1, operand2);
    }
    // The options the driver sets together with zkart3dhack.
    static void arm_zkart3dhack() {
        // Setting exs here is why every armed test expects exs_header and exs_footer rather than
        // the plain ones.
        options.zkart3dhack = HACK_ARMED;
        options.smc1 = 1;
        options.exs = 1;
    }
};

// With an empty item list the output is only header and footer, so this test isolates how the two
// options shape them.
TEST_F(Writer, HeaderAndFooterForEveryExsAndTurbo) {
    const struct {
        int exs;
        int turbo;
        std::string expected;
    } rows[] = {
        {0, 0,
         title +
         "        INCLUDE \"sim_ti85.h\"\n"
         "program_end:\n"
         "        END\n"},
        {1, 0,
         title +
         "EXACT_STACK equ 1\n"
         "        INCLUDE \"sim_ti85.h\"\n"
         "        EVEN\n"
         "___byebye:\n"
         "        jsr     ti85lib2@0012\n"
         "program_end:\n"
         "        END\n"},
        {0, 1,
         title +
         "        INCLUDE \"sim-ti85.h\"\n"
         "program_end:\n"
         "        SECTION bss,BSS\n"
         "buffer: ds.b    $8100\n"
         "        END\n"},
        {1, 1,
         title +
         "EXACT_STACK equ 1\n"
         "        INCLUDE \"sim-ti85.h\"\n"
         "        EVEN\n"
         "___byebye:\n"
         "        jsr     ti85lib3@0012\n"
         "program_end:\n"
         "        SECTION bss,BSS\n"
         "buffer: ds.b    $8100\n"
         "        END\n"},
    };
    // Each row assigns both options, so no row depends on the one before it. From the rows: exs
    // adds the EXACT_STACK equate and the ___byebye block. Turbo changes three things: the include
    // spelling, lib2 becoming lib3 in that block, and a bss buffer section after program_end.
    for (const auto& row : rows) {
        options.exs = row.exs;
        options.turbo = row.turbo;
        // capture runs the lambda and hands back, separately, what went to the output file and
        // what went to the console.
        const captured c = capture([] { write_program(); });
        EXPECT_EQ(row.expected, c.output) << "exs " << row.exs << " turbo " << row.turbo;
        // An empty program gives no warnings, so the console must stay empty for every row.
        EXPECT_EQ("", c.console);
    }
}

TEST_F(Writer, EveryItemKind) {
    // The source line is recorded before the items it yields, so the writer prints its Original
    // Line comment ahead of those items.
    read_line("start:  nop  ; go");
    define_label("start");
    // The comment item shows up in neither expected output, so the writer prints nothing for
    // ITEM_COMMENT.
    item_append(ITEM_COMMENT, "; go");
    instruction("nop");
    read_line("        db 1,\"Hi\"");
    // Each db operand becomes its own dc.b line, and a string item keeps its quotes.
    item_append(ITEM_DB_VALUE, "1");
    item_append(ITEM_DB_STRING, "Hi");
    read_line("        dw start");
    item_append(ITEM_DW_VALUE, "start");
    read_line("count = 10");
    // The equate's value is passed with its leading space, as the parser would leave it.
    item_append(ITEM_EQUATE, "count", " 10");
    read_line("start:");
    // This second label of the same name is appended without define_label, and it is still written
    // as a plain __LABEL line.
    item_append(ITEM_LABEL, "start");
    const std::string body =
        "        __LABEL start\n"
        "        nop\n"
        "        dc.b    1\n"
        "        dc.b    \"Hi\"\n"
        "        __DW    start\n"
        "count    equ      10\n"
        "        __LABEL start\n";
    const std::string with_lines =
        "**** Original Line: start:  nop  ; go\n"
        "        __LABEL start\n"
        "        nop\n"
        "**** Original Line:         db 1,\"Hi\"\n"
        "        dc.b    1\n"
        "        dc.b    \"Hi\"\n"
        "**** Original Line:         dw start\n"
        "        __DW    start\n"
        "**** Original Line: count = 10\n"
        "count    equ      10\n"
        "**** Original Line: start:\n"
        "        __LABEL start\n";

    // With original lines on, each read line is printed once, before the first item that follows
    // it.
    EXPECT_EQ(plain_header + with_lines + plain_footer, capture([] { write_program(); }).output);
    // Turning original_lines off removes only the Original Line comments; every other output line
    // is unchanged.
    options.original_lines = 0;
    EXPECT_EQ(plain_header + body + plain_footer, capture([] { write_program(); }).output);
}

// An untranslated instruction is replaced by a warning line at its place in the output, and the
// same line goes to the console. The format is mnemonic, operand 1, a comma and operand 2, so
// "daa" becomes "daa , " with both operands empty. The nops on either side are still translated.
TEST_F(Writer, UntranslatedInstructionIsWarnedAboutInPlace) {
    options.original_lines = 0;
    instruction("nop");
    instruction("daa");
    instruction("sll", "a");
    // Written in this operand order, the exchange counts as untranslated here.
    instruction("ex", "hl", "de");
    instruction("nop");
    const captured c = capture([] { write_program(); });
    EXPECT_EQ(std::string(plain_header) +
                  "        nop\n"
                  "******** WARNING: Error on instruction daa , \n"
                  "******** WARNING: Error on instruction sll a, \n"
                  "******** WARNING: Error on instruction ex hl, de\n"
                  "        nop\n" +
                  plain_footer,
              c.output);
    // The console gets exactly the warnings, in source order, and nothing for the translated nops.
    EXPECT_EQ(
        "******** WARNING: Error on instruction daa , \n"
        "******** WARNING: Error on instruction sll a, \n"
        "******** WARNING: Error on instruction ex hl, de\n",
        c.console);
}

// The first instruction becomes the branch to the title screen; the
// instructions up to title_message are dropped, however wrong, while the
// rest of that stretch is still written.
TEST_F(Writer, Zkart3dhackSkipsFromTheFirstInstructionToTitleMessage) {
    arm_zkart3dhack();
    read_line(" ld a,1");
    // The first instruction keeps its Original Line comment but is written as the branch to
    // RA_title_screen.
    instruction("ld", "a", "1");
    read_line(" daa");
    // The daa is dropped without any warning, in the output or on the console, although outside
    // the skip it would warn. Its Original Line comment is still printed.
    instruction("daa");
    item_append(ITEM_DB_VALUE, "7");
    item_append(ITEM_EQUATE, "count", " 10");
    define_label("other");
    // The label ending the skip is spelt with mixed case here and in lower case in the next tests,
    // so the match ignores case.
    define_label("Title_Message");
    instruction("nop");
    // After title_message, translation is normal again, so sll c warns as usual.
    instruction("sll", "c");
    const captured c = capture([] { write_program(); });
    EXPECT_EQ(std::string(exs_header) +
                  "**** Original Line:  ld a,1\n"
                  "        bra.s   RA_title_screen\n"
                  "**** Original Line:  daa\n"
                  "        dc.b    7\n"
                  "count    equ      10\n"
                  "        __LABEL other\n"
                  "        __LABEL Title_Message\n"
                  "        nop\n"
                  "******** WARNING: Error on instruction sll c, \n" +
                  exs_footer,
              c.output);
    EXPECT_EQ("******** WARNING: Error on instruction sll c, \n", c.console);
    // Writing leaves the hack option armed.
    EXPECT_EQ(HACK_ARMED, options.zkart3dhack);
}

// When title_message comes before any instruction, nothing is skipped and the first nop is not
// turned into the branch either. The halt is written as a library jsr.
TEST_F(Writer, Zkart3dhackTitleMessageBeforeAnyInstructionDropsNothing) {
    arm_zkart3dhack();
    options.original_lines = 0;
    define_label("title_message");
    instruction("nop");
    instruction("halt");
    EXPECT_EQ(std::string(exs_header) +
                  "        __LABEL title_message\n"
                  "        nop\n"
                  "        jsr     ti85lib2@0001\n" +
                  exs_footer,
              capture([] { write_program(); }).output);
}

// Without the hack CLAB1 is an ordinary label. Once the hack is armed, the negate piece, ending in
// __RTS, is inserted right after title_message's label and before CLAB1's label.
TEST_F(Writer, Zkart3dhackNegatesAtClab1) {
    const char* const clab1_piece =
        "        move.b  RA_clab1(pc),d0\n"
        "        cmp.b   #$ed,d0\n"
        "        bne.s   no_negate\n"
        "        neg.b   d7\n"
        "no_negate:\n"
        "        __RTS\n";
    options.original_lines = 0;
    define_label("title_message");
    define_label("CLAB1");
    instruction("nop");

    EXPECT_EQ(std::string(plain_header) +
                  "        __LABEL title_message\n"
                  "        __LABEL CLAB1\n"
                  "        nop\n" +
                  plain_footer,
              capture([] { write_program(); }).output);

    arm_zkart3dhack();
    options.original_lines = 0;
    // The header and footer switch to the exs forms only because arm_zkart3dhack sets exs.
    EXPECT_EQ(std::string(exs_header) + "        __LABEL title_message\n" + clab1_piece +
                  "        __LABEL CLAB1\n"
                  "        nop\n" +
                  exs_footer,
              capture([] { write_program(); }).output);
}

}  // namespace
}  // namespace zedmorph
