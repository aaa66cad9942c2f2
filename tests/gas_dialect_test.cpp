// The gas spelling of the output, a table per family of (line as the
// converter writes it, the same line for GNU as in MRI mode). The names
// "table" (a label), "count" (an equate of a label) and "size" (an equate of
// a number) are defined; "nowhere" is not.
#include <gtest/gtest.h>

#include <string>

#include "codegen/gas_dialect.h"
#include "support/fresh_run.h"
#include "support/harness.h"
#include "symbols/symbol_table.h"

namespace zedmorph {
namespace {

struct spelling_row {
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
    }

    // Each row on its own, after an instruction, so that no row is the
    // place where execution starts.
    template <std::size_t N>
    static void check(const spelling_row (&rows)[N]) {
        for (const spelling_row& row : rows) {
            start_gas_dialect();
            std::string first = "        nop\n";
            rewrite_for_gas(first);
            std::string text = std::string(row.ours) + "\n";
            rewrite_for_gas(text);
            EXPECT_EQ(std::string(row.gas) + "\n", text) << row.ours;
        }
    }
};

TEST_F(GasDialect, WholeLines) {
    check({
        {"        INCLUDE \"sim_ti85.h\"", "        INCLUDE sim_ti85.h"},
        {"        INCLUDE \"sim-ti85.h\"", "        INCLUDE sim-ti85.h"},
        {"        move.b  (a0),ccr", "        move.w  (a0),ccr"},
        {"        SECTION bss,BSS", "        SECTION .bss"},
        {"        bra.s   RA_title_screen", "        bra     RA_title_screen"},
        {"**** Original Line:  ld a,'x' ; $ * @", "**** Original Line:  ld a,'x' ; $ * @"},
        {"******** WARNING: Error on instruction exx , ", "******** WARNING: Error on instruction exx , "},
        {"        ;__ADDR 4", "        ;__ADDR 4"},
        {"        EVEN", "        EVEN"},
        {"EXACT_STACK equ 1", "EXACT_STACK equ 1"},
        {"buffer: ds.b    $8100", "buffer: ds.b    $8100"},
    });
}

TEST_F(GasDialect, LibraryNames) {
    check({
        {"        jsr     ti85lib2@0002", "        jsr     ti85lib2_0002"},
        {"        jmp     ti85lib3@0012", "        jmp     ti85lib3_0012"},
        {"        move.w  #ti85lib2@0004+1,d4", "        move.w  #ti85lib2_0004+1,d4"},
    });
}

TEST_F(GasDialect, StringsAndCharacters) {
    check({
        {"        dc.b    \"Hello, world!\"", "        dc.b    'Hello, world!'"},
        {"        dc.b    \" it's\"", "        dc.b    ' it''s'"},
        {"        dc.b    \"a\\n;b\"", "        dc.b    'a\\n;b'"},
        {"        dc.b    'A'", "        dc.b    65"},
        {"        move.b  #'A',d7", "        move.b  #65,d7"},
        {"        move.b  #'\"',d7", "        move.b  #34,d7"},
        {"        move.b  #''',d7", "        move.b  #39,d7"},
        {"        cmp.b   #' ',d7", "        cmp.b   #32,d7"},
        {"        move.w  #'A'*256+'B',d4", "        move.w  #((65*256+66)&$FFFF),d4"},
        {"LETTER    equ      'q'", "LETTER    equ      113"},
    });
    // An empty string is no byte at all.
    start_gas_dialect();
    std::string empty = "        dc.b    \"\"\n";
    rewrite_for_gas(empty);
    EXPECT_EQ("", empty);
}

TEST_F(GasDialect, Numbers) {
    check({
        {"        move.b  #0FFh,d7", "        move.b  #$0FF,d7"},
        {"        move.b  #0x1F,d7", "        move.b  #$1F,d7"},
        {"        move.b  #101b,d7", "        move.b  #%101,d7"},
        {"        move.b  #$ff,d7", "        move.b  #$ff,d7"},
        {"        move.b  #12,d7", "        move.b  #12,d7"},
        {"        and.w   #$ff,d2", "        and.w   #$ff,d2"},
        {"        addq.w  #1,a4", "        addq.w  #1,a4"},
    });
}

TEST_F(GasDialect, LocationCounter) {
    check({
        {"        move.w  #$+5+0,d4", "        move.w  #(*-__z80base)+5+0,d4"},
        {"        move.w  #*-2+0,d4", "        move.w  #(*-__z80base)-2+0,d4"},
        {"        move.w  #2*table+0,d4", "        move.w  #((2*table+0)&$FFFF),d4"},
        {"        move.b  d7,(($-$7000)&$7FFF)(a0)", "        move.b  d7,(((*-__z80base)-$7000)&$7FFF)(a0)"},
        {"here    equ      $", "here    equ      (*-__z80base)"},
    });
}

TEST_F(GasDialect, WrappedValues) {
    check({
        {"        move.w  #$12345+0,d2", "        move.w  #(($12345+0)&$FFFF),d2"},
        {"        move.w  #-table+0,d4", "        move.w  #((-table+0)&$FFFF),d4"},
        {"        move.w  #table+0,d4", "        move.w  #((table+0)&$FFFF),d4"},
        {"        move.w  #count+0,d4", "        move.w  #((count+0)&$FFFF),d4"},
        {"        move.w  #-1,d4", "        move.w  #-1,d4"},
        {"        move.w  #65535,d4", "        move.w  #65535,d4"},
        {"        move.w  #65536,d4", "        move.w  #((65536)&$FFFF),d4"},
        {"        cmp.b   #300,d7", "        cmp.b   #((300)&$FF),d7"},
        {"        cmp.b   #-128,d7", "        cmp.b   #-128,d7"},
        {"        cmp.b   #size,d7", "        cmp.b   #((size)&$FF),d7"},
        {"        or.w    #(3)<<8,d2", "        or.w    #(((3)<<8)&$FFFF),d2"},
        {"        dc.b    300", "        dc.b    ((300)&$FF)"},
        {"        dc.b    table", "        dc.b    ((table)&$FF)"},
        {"        dc.b    255", "        dc.b    255"},
        // A name gas cannot compute (left to the linker) keeps its text.
        {"        move.b  #nowhere,d1", "        move.b  #nowhere,d1"},
        {"        move.b  #c,d1", "        move.b  #c,d1"},
    });
}

TEST_F(GasDialect, MemoryOperands) {
    check({
        {"        move.b  d7,VIDEO_MEM+5-$10000(a0)", "        move.b  d7,VIDEO_MEM+5-$10000(a0)"},
        {"        move.b  table+0-$10000(a0),d7", "        move.b  ((table+0)&$7FFF)-$8000(a0),d7"},
        {"        move.b  1+table+0-$10000(a0),d4", "        move.b  ((1+table+0)&$7FFF)-$8000(a0),d4"},
        {"        move.b  $FC05-$10000(a0),d7", "        move.b  (($FC05)&$7FFF)-$8000(a0),d7"},
        {"        lea     count+0-$10000(a0),a4", "        lea     ((count+0)&$7FFF)-$8000(a0),a4"},
        {"        move.b  ((VIDEO_MEM+5-$7000)&$7FFF)(a0),d7", "        move.b  ((VIDEO_MEM+5-$7000)&$7FFF)(a0),d7"},
        {"        move.b  d7,_comment-$9000+table+0", "        move.b  d7,_comment-$9000+table+0"},
        {"        move.b  5(a5),d7", "        move.b  5(a5),d7"},
        {"        move.w  (sp)+,d1", "        move.w  (sp)+,d1"},
    });
}

// gas would pad a macro call to an even address: labels and words are
// written out.
TEST_F(GasDialect, LabelsAndWords) {
    check({
        {"        __LABEL loop", "loop      EQU     RA_loop-__z80base\nRA_loop:"},
        {"        __DW    table+2", "        dc.b    ((table+2)&$FF),(((table+2)>>8)&$FF)"},
        {"        __DW    'A'", "        dc.b    ((65)&$FF),(((65)>>8)&$FF)"},
        {"        __DW    nowhere", "        __DW    nowhere"},
    });
}

// Execution starts at the first instruction, after a shell program's title
// string; the include file's __END follows program_end.
TEST_F(GasDialect, EntryAndEnd) {
    start_gas_dialect();
    std::string text =
        "        INCLUDE \"sim_ti85.h\"\n"
        "        dc.b    \"Title\"\n"
        "        dc.b    0\n"
        "        __LABEL start\n"
        "        __ADDR  4\n"
        "        move.b  (a4),d7\n"
        "        __DW    1\n"
        "        rts\n"
        "program_end:\n"
        "        END\n";
    rewrite_for_gas(text);
    EXPECT_EQ(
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
        text);
    start_gas_dialect();
    std::string empty = "        dc.b    1\nprogram_end:\n";
    rewrite_for_gas(empty);
    EXPECT_EQ("        dc.b    1\n__entry:\n        rts\nprogram_end:\n        __END\n", empty);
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
