// The gas spelling of the output, a table per family of (what an emitter
// writes in the converter's own spelling, the same for GNU as in MRI mode).
// The names "table" (a label), "count" (an equate of a label) and "size" (an
// equate of a number) are defined; "nowhere" is not.
#include <gtest/gtest.h>

#include <string>

#include "codegen/gas_dialect.h"
#include "core/output.h"
#include "support/fresh_run.h"
#include "support/harness.h"
#include "support/translate_harness.h"
#include "symbols/symbol_table.h"

namespace zedmorph {
namespace {

struct spelling_row {
    const char* ours;
    const char* gas;
};

struct immediate_row {
    const char* z80;
    char size;
    const char* gas;
};

struct memory_row {
    const char* prefix;
    memory_operand operand;
    const char* ours;
    const char* gas;
};

class GasDialect : public test::fresh_run {
protected:
    void SetUp() override {
        fresh_run::SetUp();
        symbols.insert(SYMBOL_LABEL, "table", "RA_table", nullptr);
        symbols.insert(SYMBOL_EQUATE, "count", "table+3", nullptr);
        symbols.insert(SYMBOL_EQUATE, "size", "10", nullptr);
        choose_dialect(true);
    }

    // Each row as the immediate operand of an operation of its size; the
    // converter's own spelling leaves every row as it is.
    template <std::size_t N>
    static void check(const immediate_row (&rows)[N]) {
        for (const immediate_row& row : rows) {
            choose_dialect(true);
            EXPECT_EQ(row.gas, spell_immediate(row.z80, row.size)) << row.z80;
            choose_dialect(false);
            EXPECT_EQ(row.z80, spell_immediate(row.z80, row.size)) << row.z80;
        }
        choose_dialect(true);
    }

    // Each row the output of one item (from the text it holds), after an
    // instruction, so that no row is the place where execution starts.
    template <std::size_t N, class F>
    static void check_items(const spelling_row (&rows)[N], F emit_item) {
        for (const spelling_row& row : rows) {
            choose_dialect(true);
            const std::string written = test::capture([&] {
                                            expect_entry_here();
                                            emit("        nop\n");
                                            settle_entry();
                                            emit_item(std::string(row.ours));
                                        }).output;
            const std::string first = "__entry:\n        nop\n";
            ASSERT_EQ(0u, written.find(first)) << row.ours;
            EXPECT_EQ(row.gas, written.substr(first.size())) << row.ours;
        }
    }
};

TEST_F(GasDialect, WholeLines) {
    struct whole_line {
        const char* output_dialect::*line;
        const char* ours;
        const char* gas;
    };
    const whole_line rows[] = {
        {&output_dialect::include_line, "        INCLUDE \"sim_ti85.h\"\n",
         "        INCLUDE sim_ti85.h\n"},
        {&output_dialect::turbo_include_line, "        INCLUDE \"sim-ti85.h\"\n",
         "        INCLUDE sim-ti85.h\n"},
        {&output_dialect::ccr_load, "        move.b  (a0),ccr\n", "        move.w  (a0),ccr\n"},
        {&output_dialect::bss_section, "        SECTION bss,BSS\n", "        SECTION .bss\n"},
        {&output_dialect::title_branch, "        bra.s   RA_title_screen\n",
         "        bra     RA_title_screen\n"},
    };
    for (const whole_line& row : rows) {
        choose_dialect(false);
        EXPECT_STREQ(row.ours, dialect().*row.line);
        choose_dialect(true);
        EXPECT_STREQ(row.gas, dialect().*row.line);
    }
}

// Source copies, warnings and the fixed lines of exs and turbo are the same
// in both spellings.
TEST_F(GasDialect, LinesWithNothingToSpell) {
    const std::string source = "start: ld a,'x' ; $ * @\n ex af,bc\n ld a,(hl)\n";
    const test::run_result run = test::convert_source(source, {"gas", "exs", "turbo"});
    EXPECT_EQ(
        "**** This program converted from Z80 to 68K by Zedmorph 0.6\n"
        "EXACT_STACK equ 1\n"
        "        INCLUDE sim-ti85.h\n"
        "**** Original Line: start: ld a,'x' ; $ * @\n"
        "start      EQU     RA_start-__z80base\n"
        "RA_start:\n"
        "__entry:\n"
        "        move.b  #120,d7\n"
        "**** Original Line:  ex af,bc\n"
        "******** WARNING: Error on instruction ex af, bc\n"
        "**** Original Line:  ld a,(hl)\n"
        "        __ADDR  4\n"
        "        move.b  (a4),d7\n"
        "        EVEN\n"
        "___byebye:\n"
        "        jsr     ti85lib3_0012\n"
        "program_end:\n"
        "        __END\n"
        "        SECTION .bss\n"
        "buffer: ds.b    $8100\n"
        "        END\n",
        run.output);
}

TEST_F(GasDialect, LibraryNames) {
    EXPECT_EQ("ti85lib2_0002", spell_expression("ti85lib2@0002"));
    EXPECT_EQ("ti85lib3_0012", spell_expression("ti85lib3@0012"));
    check({{"ti85lib2@0004+1", 'w', "ti85lib2_0004+1"}});
    EXPECT_EQ("__entry:\n        jsr     ti85lib2_0002\n",
              test::convert_body(" call CLEARLCD\n", {"gas"}));
    EXPECT_EQ("__entry:\n        move.b  #1,d1\n        jsr     ti85lib2_0008\n",
              test::convert_body(" in a,(1)\n", {"gas"}));
    EXPECT_EQ("__entry:\n        move.b  #1,d1\n        jsr     ti85lib3_0007\n",
              test::convert_body(" out (1),a\n", {"gas", "turbo"}));
}

TEST_F(GasDialect, StringsAndCharacters) {
    check_items(
        {
            {"Hello, world!", "        dc.b    'Hello, world!'\n"},
            {" it's", "        dc.b    ' it''s'\n"},
            {"a\\n;b", "        dc.b    'a\\n;b'\n"},
            // The library's names in a string are text.
            {"mail ti85lib2@0002 now", "        dc.b    'mail ti85lib2@0002 now'\n"},
            // An empty string is no byte at all.
            {"", ""},
        },
        [](const std::string& text) { emit_data_string(text); });
    check_items({{"'A'", "        dc.b    65\n"}, {"\"AB\"", "        dc.b    'AB'\n"}},
                [](const std::string& value) { emit_data_byte(value); });
    check({
        {"'A'", 'b', "65"},
        {"'\"'", 'b', "34"},
        {"'''", 'b', "39"},
        {"' '", 'b', "32"},
        {"'A'*256+'B'", 'w', "((65*256+66)&$FFFF)"},
    });
    check_items({{"LETTER", "LETTER    equ      113\n"}},
                [](const std::string& name) { emit_equate(name, " 'q'"); });
}

TEST_F(GasDialect, Numbers) {
    check({
        {"0FFh", 'b', "$0FF"},
        {"0x1F", 'b', "$1F"},
        {"101b", 'b', "%101"},
        {"$ff", 'b', "$ff"},
        {"12", 'b', "12"},
        {"$ff", 'w', "$ff"},
        {"1", 'w', "1"},
    });
}

// Names and decimal numbers stay as written; only the number forms around
// them are respelled.
TEST_F(GasDialect, NumbersAmongNames) {
    check({
        {"table+12", 'w', "((table+12)&$FFFF)"},
        {"table+12h", 'w', "((table+$12)&$FFFF)"},
        {"table-1010b", 'w', "((table-%1010)&$FFFF)"},
        {"size/2+count", 'w', "((size/2+count)&$FFFF)"},
        {"size+1", 'b', "((size+1)&$FF)"},
        {"x10h+1", 'w', "x10h+1"},
        {"nowhere+0x10", 'b', "nowhere+$10"},
        {"table+nowhere", 'w', "table+nowhere"},
        {"table+$1F", 'w', "((table+$1F)&$FFFF)"},
        {"table+$1Fh", 'w', "table+$1Fh"},
        {"$10+0FFh", 'w', "(($10+$0FF)&$FFFF)"},
        {"$+$10", 'w', "(*-__z80base)+$10"},
    });
}

TEST_F(GasDialect, LocationCounter) {
    check({
        {"$+5+0", 'w', "(*-__z80base)+5+0"},
        {"*-2+0", 'w', "(*-__z80base)-2+0"},
        {"2*table+0", 'w', "((2*table+0)&$FFFF)"},
    });
    EXPECT_EQ("(((*-__z80base)-$7000)&$7FFF)(a0)",
              spell_memory_operand("", {"$", MEMORY_WINDOW}));
    check_items({{"here", "here    equ      (*-__z80base)\n"}},
                [](const std::string& name) { emit_equate(name, " $"); });
}

TEST_F(GasDialect, WrappedValues) {
    check({
        {"$12345+0", 'w', "(($12345+0)&$FFFF)"},
        {"-table+0", 'w', "((-table+0)&$FFFF)"},
        {"table+0", 'w', "((table+0)&$FFFF)"},
        {"count+0", 'w', "((count+0)&$FFFF)"},
        {"-1", 'w', "-1"},
        {"65535", 'w', "65535"},
        {"65536", 'w', "((65536)&$FFFF)"},
        {"300", 'b', "((300)&$FF)"},
        {"-128", 'b', "-128"},
        {"size", 'b', "((size)&$FF)"},
        {"(3)<<8", 'w', "(((3)<<8)&$FFFF)"},
        // A name gas cannot compute (left to the linker) keeps its text.
        {"nowhere", 'b', "nowhere"},
        {"c", 'b', "c"},
        // An operation of no size wraps nothing.
        {"$12345", 0, "$12345"},
    });
    check_items(
        {
            {"300", "        dc.b    ((300)&$FF)\n"},
            {"table", "        dc.b    ((table)&$FF)\n"},
            {"255", "        dc.b    255\n"},
        },
        [](const std::string& value) { emit_data_byte(value); });
}

TEST_F(GasDialect, MemoryOperands) {
    const memory_row rows[] = {
        {"", {"VIDEO_MEM+5", MEMORY_TURBO}, "VIDEO_MEM+5-$10000(a0)", "VIDEO_MEM+5-$10000(a0)"},
        {"", {"table+0", MEMORY_TURBO}, "table+0-$10000(a0)", "((table+0)&$7FFF)-$8000(a0)"},
        {"1+", {"table+0", MEMORY_TURBO}, "1+table+0-$10000(a0)", "((1+table+0)&$7FFF)-$8000(a0)"},
        {"", {"$FC05", MEMORY_TURBO}, "$FC05-$10000(a0)", "(($FC05)&$7FFF)-$8000(a0)"},
        {"", {"count+0", MEMORY_TURBO}, "count+0-$10000(a0)", "((count+0)&$7FFF)-$8000(a0)"},
        {"", {"VIDEO_MEM+5", MEMORY_WINDOW}, "((VIDEO_MEM+5-$7000)&$7FFF)(a0)",
         "((VIDEO_MEM+5-$7000)&$7FFF)(a0)"},
        {"", {"0FFh", MEMORY_WINDOW}, "((0FFh-$7000)&$7FFF)(a0)", "(($0FF-$7000)&$7FFF)(a0)"},
        {"", {"table+0", MEMORY_IN_PROGRAM}, "_comment-$9000+table+0", "_comment-$9000+table+0"},
        {"-1+", {"table+0", MEMORY_IN_PROGRAM}, "-1+_comment-$9000+table+0",
         "-1+_comment-$9000+table+0"},
    };
    for (const memory_row& row : rows) {
        choose_dialect(false);
        EXPECT_EQ(row.ours, spell_memory_operand(row.prefix, row.operand)) << row.ours;
        choose_dialect(true);
        EXPECT_EQ(row.gas, spell_memory_operand(row.prefix, row.operand)) << row.ours;
    }
    EXPECT_EQ("5", spell_expression("5"));
}

// gas would pad a macro call to an even address: labels and words are
// written out.
TEST_F(GasDialect, LabelsAndWords) {
    check_items({{"loop", "loop      EQU     RA_loop-__z80base\nRA_loop:\n"}},
                [](const std::string& name) { emit_label(name); });
    check_items(
        {
            {"table+2", "        dc.b    ((table+2)&$FF),(((table+2)>>8)&$FF)\n"},
            {"'A'", "        dc.b    ((65)&$FF),(((65)>>8)&$FF)\n"},
            {"nowhere", "        __DW    nowhere\n"},
        },
        [](const std::string& value) { emit_data_word(value); });
}

// Execution starts at the first instruction, after a shell program's title
// string; the include file's __END follows program_end.
TEST_F(GasDialect, EntryAndEnd) {
    const std::string source = " .db \"Title\",0\nstart: ld a,(hl)\n .dw 1\n ret\n";
    EXPECT_EQ(
        "**** This program converted from Z80 to 68K by Zedmorph 0.6\n"
        "        INCLUDE sim_ti85.h\n"
        "        dc.b    'Title'\n"
        "        dc.b    0\n"
        "start      EQU     RA_start-__z80base\n"
        "RA_start:\n"
        "__entry:\n"
        "        __ADDR  4\n"
        "        move.b  (a4),d7\n"
        "        dc.b    ((1)&$FF),(((1)>>8)&$FF)\n"
        "        rts\n"
        "program_end:\n"
        "        __END\n"
        "        END\n",
        test::convert_source(source, {"gas", "nooriginal"}).output);
    EXPECT_EQ(
        "**** This program converted from Z80 to 68K by Zedmorph 0.6\n"
        "        INCLUDE sim_ti85.h\n"
        "        dc.b    1\n"
        "__entry:\n"
        "        rts\n"
        "program_end:\n"
        "        __END\n"
        "        END\n",
        test::convert_source(" .db 1\n", {"gas", "nooriginal"}).output);
}

// The mark stands before the whole of the first instruction's code: before
// the load of the flags that a conditional return begins with, and before
// zkart3dhack's branch to the title screen, which is where that program
// starts. An instruction with no translation leaves the mark to the next.
TEST_F(GasDialect, EntryBeforeAllOfTheFirstInstruction) {
    EXPECT_EQ(
        "__entry:\n"
        "        move.w  (a0),ccr\n"
        "        bne     NC__0\n"
        "        rts\n"
        "NC__0:\n",
        test::convert_body(" ret z\n", {"gas"}));
    EXPECT_EQ(
        "__entry:\n"
        "        bra     RA_title_screen\n"
        "title_message      EQU     RA_title_message-__z80base\n"
        "RA_title_message:\n"
        "        __RTS\n",
        test::convert_body(" ld a,1\ntitle_message:\n ret\n", {"gas", "zkart3dhack"}));
    const std::string body = test::convert_body(" ex af,bc\nnext: .db 1\n ret\n", {"gas"});
    EXPECT_EQ(
        "******** WARNING: Error on instruction ex af, bc\n"
        "        dc.b    32\n"
        "next      EQU     RA_next-__z80base\n"
        "RA_next:\n"
        "        dc.b    1\n"
        "__entry:\n"
        "        rts\n",
        body);
}

// However long a chain of equates, gas computes its end and the value is
// masked; equates that each use the one before several times are judged
// once each.
TEST_F(GasDialect, EquateChainsOfAnyLength) {
    std::string chain = "e0 = $12345\n";
    for (int i = 1; i <= 16; ++i) {
        chain += "e" + std::to_string(i) + " = e" + std::to_string(i - 1) + "\n";
    }
    const std::string body = test::convert_body(chain + " ld hl,e16\n", {"gas"});
    EXPECT_NE(std::string::npos, body.find("__entry:\n        move.w  #((e16+0)&$FFFF),d4\n"))
        << body;

    std::string fan = "e0 = 1\n";
    for (int i = 1; i <= 40; ++i) {
        const std::string before = "e" + std::to_string(i - 1);
        fan += "e" + std::to_string(i) + " = " + before + "+" + before + "+" + before + "+" +
               before + "\n";
    }
    const std::string fanned = test::convert_body(fan + " ld a,e40\n", {"gas"});
    EXPECT_NE(std::string::npos, fanned.find("        move.b  #((e40)&$FF),d7\n")) << fanned;

    // An equate that reaches itself has no value gas could compute.
    const std::string loop = test::convert_body("a1 = b1\nb1 = a1+1\n ld a,a1\n", {"gas"});
    EXPECT_NE(std::string::npos, loop.find("        move.b  #a1,d7\n")) << loop;
}

// The whole output through the option word; without it nothing changes.
TEST(GasOption, AnyCaseAndOnlyWhenGiven) {
    const std::string source = " ld a,'A'\n ROM_CALL(BUSY_ON)\n call STORE_KEY\n";
    EXPECT_EQ(
        "__entry:\n"
        "        move.b  #65,d7\n"
        "        jsr     ti85lib2_001B\n"
        "        jsr     ti85lib2_001D\n",
        test::convert_body(source, {"GAS", "nooriginal"}));
    EXPECT_EQ(
        "        move.b  #'A',d7\n"
        "        jsr     ti85lib2@001B\n"
        "        jsr     ti85lib2@001D\n",
        test::convert_body(source, {"nooriginal"}));
}

}  // namespace
}  // namespace zedmorph
