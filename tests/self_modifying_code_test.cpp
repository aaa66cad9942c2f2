// Self-modifying code under smc1 and smc2: which instructions are patched,
// the templates that keep their operand where the patch lands, the pairs
// whose patched value is used as a pointer, and the 16-bit patches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/pair_tracking.h"
#include "analysis/patched_operands.h"
#include "analysis_program.h"
#include "codegen/translate.h"
#include "core/options.h"
#include "support/harness.h"
#include "support/translate_harness.h"
#include "support/translation_table.h"

namespace zedmorph {
namespace {

using test::build_program;
using test::check_rows;
using test::instructions_of;
using test::patched;
using row = test::translation_row;

struct patched_case {
    std::vector<std::string> program;
    int smc1;
    int smc2;
    std::string patched;  // operand_patched, one digit per instruction
    std::string de_states;  // pair_address_state of de
};

TEST(SelfModifyingCode, FindsThePatchedInstructions) {
    const patched_case cases[] = {
        {{"ld (p+1),a", "p:", "ld b,5"}, 1, 1, "01", "00"},
        {{"ld (p+1),a", "p:", "ld b,5"}, 0, 0, "00", "00"},
        {{"ld (p+1),a", "p:", "ld b,5"}, 0, 1, "01", "00"},
        // the high byte of a 16-bit immediate, and a read back
        {{"ld (p+2),a", "p:", "ld bc,5"}, 1, 0, "01", "00"},
        {{"ld hl,(p+1)", "p:", "ld bc,5"}, 1, 0, "01", "00"},
        // label+3 and the label itself are no operand bytes; data between
        // label and instruction stops the search
        {{"ld (p+3),a", "ld (p),a", "p:", "ld b,5"}, 1, 1, "000", "000"},
        {{"ld (p+1),a", "p:", "db 1", "ld b,5"}, 1, 1, "00", "00"},
        // the pointer idiom, and a name for label+1
        {{"ld hl,p+1", "ld (hl),a", "p:", "cp 5"}, 1, 1, "001", "000"},
        {{"ld (n),a", "=n p+1", "p:", "add a,5"}, 1, 1, "01", "00"},
        // a patched pair value is known only at run time
        {{"ld (p+1),hl", "p:", "ld de,5", "ld a,(de)"}, 1, 1, "010", "000"},
        {{"ld (p+1),hl", "p:", "ld de,5", "ld a,(de)"}, 0, 0, "000", "042"},
        {{"ld (q+1),hl", "p:", "ld de,5", "ld a,(de)", "q:", "nop"}, 1, 1, "0001", "0420"},
    };
    for (const patched_case& c : cases) {
        std::vector<source_item*> instructions = instructions_of(build_program(c.program));
        options.smc1 = c.smc1;
        options.smc2 = c.smc2;
        find_patched_operands();
        track_register_pairs();
        std::string marks;
        std::string states;
        for (const source_item* item : instructions) {
            marks += std::to_string(item->operand_patched);
            states += std::to_string(item->pair_address_state[3]);
        }
        const std::string program = ::testing::PrintToString(c.program);
        EXPECT_EQ(c.patched, marks) << program;
        EXPECT_EQ(c.de_states, states) << program;
    }
    options = {};
}

// What the pass leaves for the translator, per operand: the offset onto the
// patched byte ("2" or "0") and whether a label+1 names its instruction
// ("t" or "-"), first operand then second, for the first instruction.
TEST(SelfModifyingCode, EachOperandKeepsItsOffsetAndTarget) {
    struct offset_case {
        std::vector<std::string> program;
        int smc1;
        int smc2;
        std::string offsets;
        std::string targets;
    };
    const offset_case cases[] = {
        {{"ld (p+1),a", "p:", "ld b,5"}, 1, 0, "20", "t-"},
        {{"ld (p+1),a", "p:", "ld b,5"}, 0, 1, "20", "t-"},
        {{"ld (p+1),a", "p:", "ld b,5"}, 0, 0, "00", "--"},
        {{"ld a,(p+1)", "p:", "ld b,5"}, 1, 1, "02", "-t"},
        {{"ld hl,p+1", "p:", "ld b,5"}, 1, 1, "02", "-t"},
        // label+2: its own byte only in a patched pair load
        {{"ld hl,p+2", "p:", "ld bc,5"}, 0, 1, "02", "--"},
        {{"ld (p+2),a", "p:", "ld b,5"}, 1, 1, "00", "--"},
        // data between, no label, another offset: no patched byte
        {{"ld (p+1),a", "p:", "db 1", "ld b,5"}, 1, 1, "00", "--"},
        {{"ld (p+3),a", "p:", "ld b,5"}, 1, 1, "00", "--"},
        {{"ld (5),a", "p:", "ld b,5"}, 1, 1, "00", "--"},
    };
    for (const offset_case& c : cases) {
        std::vector<source_item*> instructions = instructions_of(build_program(c.program));
        options.smc1 = c.smc1;
        options.smc2 = c.smc2;
        find_patched_operands();
        const source_item& first = *instructions[0];
        std::string offsets;
        std::string targets;
        for (std::size_t i = 0; i < 2; ++i) {
            const patched_operand_places& places = patched_places_of(first);
            offsets += std::to_string(places.offset[i]);
            targets += places.target[i] == instructions[1] ? "t" : "-";
            EXPECT_TRUE(places.target[i] == nullptr || places.target[i] == instructions[1]);
        }
        const std::string program = ::testing::PrintToString(c.program);
        EXPECT_EQ(c.offsets, offsets) << program << c.smc1 << c.smc2;
        EXPECT_EQ(c.targets, targets) << program << c.smc1 << c.smc2;
    }
    options = {};
}

// The translation reads the pass's answer rather than working it out again
// from the operand: with the answer taken away, no offset is applied.
TEST(SelfModifyingCode, TheTranslationReadsThePassesAnswer) {
    const std::string source = " ld a,(p+1)\np:\n ld b,5\n";
    const std::string converted = test::convert_source(source, {"smc1", "turbo"}).output;
    EXPECT_NE(std::string::npos, converted.find("p+1+2-$10000(a0)")) << converted;
    std::vector<source_item*> instructions =
        instructions_of(build_program({"ld a,(p+1)", "p:", "ld b,5"}));
    options.smc1 = 1;
    options.turbo = 1;
    find_patched_operands();
    forget_patched_operands();
    std::string written;
    {
        test::captured c = test::capture([&] { translate_instruction(*instructions[0]); });
        written = c.output;
    }
    EXPECT_NE(std::string::npos, written.find("p+1+0-$10000(a0)")) << written;
    options = {};
}

TEST(SelfModifyingCode, PatchedOperandsStayWhereThePatchLands) {
    options = {};
    const row rows[] = {
        // no clr.b: the immediate byte stays at offset 3
        {"ld", "a", "0", patched(), "        move.b  #0,d7\n", 0},
        {"ld", "l", "0", patched(), "        move.b  #0,d4\n", 0},
        {"ld", "c", "9", patched(), "        move.b  #9,d2\n", 0},
        // a high half through an immediate byte at offset 3
        {"ld", "b", "5", patched(),
         "        move.b  #5,d1\n"
         "        asl.w   #8,d1\n"
         "        and.w   #$ff,d2\n"
         "        or.w    d1,d2\n", 0},
        {"ld", "h", "0", patched(),
         "        move.b  #0,d1\n"
         "        asl.w   #8,d1\n"
         "        and.w   #$ff,d4\n"
         "        or.w    d1,d4\n", 0},
        // addi and subi, which no assembler makes addq and subq
        {"add", "a", "1", patched(), "        addi.b  #1,d7\n", 0},
        {"sub", "3", "", patched(), "        subi.b  #3,d7\n", 0},
        {"SUB", "A", "3", patched(), "        subi.b  #3,d7\n", 0},
        // the others have no quick form
        {"cp", "1", "", patched(), "        cmp.b   #1,d7\n", 0},
        {"and", "1", "", patched(), "        and.b   #1,d7\n", 0},
        {"xor", "1", "", patched(), "        eor.b   #1,d7\n", 0},
        // Both bytes in the Z80's order, inside a long immediate.
        {"ld", "de", "1234h", patched(),
         "        move.l  #$1000000+(((1234h+0)&$FF)<<16)+((((1234h+0)/256)&$FF)<<8),d0\n"
         "        lsr.l   #8,d0\n"
         "        rol.w   #8,d0\n"
         "        move.w  d0,d3\n", 0},
        // unpatched, as before
        {"ld", "a", "0", {}, "        clr.b   d7\n", 0},
        {"add", "a", "1", {}, "        add.b   #1,d7\n", 0},
        {"ld", "b", "5", {},
         "        and.w   #$ff,d2\n"
         "        or.w    #(5)<<8,d2\n", 0},
    };
    check_rows(rows);
}

// A patched pair load keeps its immediate low byte first, at the patched
// place, as a Z80 word in memory: a 16-bit patch finds the high byte in the
// byte after.
TEST(SelfModifyingCode, WordPatchesOfAnImmediate) {
    const std::string source =
        "        ld (p+1),hl\n"
        "        ld de,(p+1)\n"
        "        ld (q+1),hl\n"
        "p:      ld bc,0\n"
        "q:      .db 0\n";
    EXPECT_EQ(
        "        move.w  d4,d0\n"
        "        lsr.w   #8,d0\n"
        "        move.b  d4,p+1+2-$10000(a0)\n"
        "        move.b  d0,1+p+1+2-$10000(a0)\n"
        "        move.b  1+p+1+2-$10000(a0),d3\n"
        "        asl.w   #8,d3\n"
        "        move.b  p+1+2-$10000(a0),d3\n"
        "        move.w  d4,d0\n"
        "        lsr.w   #8,d0\n"
        "        move.b  d4,q+1+0-$10000(a0)\n"
        "        move.b  d0,1+q+1+0-$10000(a0)\n"
        "        __LABEL p\n"
        "        move.l  #$1000000+(((0+0)&$FF)<<16)+((((0+0)/256)&$FF)<<8),d0\n"
        "        lsr.l   #8,d0\n"
        "        rol.w   #8,d0\n"
        "        move.w  d0,d2\n"
        "        __LABEL q\n"
        "        dc.b    0\n",
        test::convert_body(source, {"nooriginal", "smc1", "smc2", "turbo"}));
}

// Without turbo a patched absolute form keeps the Z80 address as its first
// immediate word, high byte first as the turbo form's displacement, and
// places it at run time.
TEST(SelfModifyingCode, PatchedAddressStaysAZ80Address) {
    const std::string source =
        "        ld hl,tbl+1\n"
        "        ld (pt+1),hl\n"
        "pt:     ld a,(tbl)\n"
        "        ld (st+2),a\n"
        "st:     ld (tbl),hl\n"
        "tbl:    .db 1,2\n";
    EXPECT_EQ(
        "        move.w  #tbl+1+0,d4\n"
        "        move.w  d4,d0\n"
        "        lsr.w   #8,d0\n"
        "        move.b  d4,_comment-$9000+pt+1+2\n"
        "        move.b  d0,-1+_comment-$9000+pt+1+2\n"
        "        __LABEL pt\n"
        "        move.w  #tbl+0,d1\n"
        "        add.w   #$1000,d1\n"
        "        and.w   #$7FFF,d1\n"
        "        move.b  0(a0,d1.w),d7\n"
        "        move.b  d7,_comment-$9000+st+2+0\n"
        "        __LABEL st\n"
        "        move.w  #tbl+0,d1\n"
        "        add.w   #$1000,d1\n"
        "        and.w   #$7FFF,d1\n"
        "        move.w  d4,d0\n"
        "        lsr.w   #8,d0\n"
        "        move.b  d4,0(a0,d1.w)\n"
        "        move.b  d0,1+0(a0,d1.w)\n"
        "        __LABEL tbl\n"
        "        dc.b    1\n"
        "        dc.b    2\n",
        test::convert_body(source, {"nooriginal", "smc1"}));
}

TEST(SelfModifyingCode, APatchedJumpOrCallIsWarnedAbout) {
    const std::string source =
        "        ld (j+1),a\n"
        "        ld (c+1),hl\n"
        "j:      jp 1234h\n"
        "c:      call x\n"
        "x:      ret\n";
    const test::run_result run = test::convert_source(source, {"nooriginal", "smc1"}, false);
    // The jump to a number is said too, whatever patches it.
    const std::string jump_warning =
        "in.z80:3: ******** WARNING: Jump target is not a label 1234h: the 68000 program cannot "
        "reach a Z80 address\n";
    EXPECT_EQ(
        "in.z80:1: ******** WARNING: Self-modifying code patches the target of jp at j+1\n"
        "in.z80:2: ******** WARNING: Self-modifying code patches the target of call at c+1\n" +
            jump_warning + "3 warnings: 2 Self-modifying code patches the target, 1 Jump target is not a label\n",
        test::after_banner(run.console));
    EXPECT_NE(std::string::npos,
              run.output.find("******** WARNING: Self-modifying code patches the target of jp "
                              "at j+1\n        move.b  d7,_comment-$9000+j+1+2\n"));
    EXPECT_EQ(jump_warning + "1 warning: 1 Jump target is not a label\n",
              test::after_banner(test::convert_source(source, {"nooriginal"}, false).console));
}

}  // namespace
}  // namespace zedmorph
