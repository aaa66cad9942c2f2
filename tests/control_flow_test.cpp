// ret, jp, jr, call and djnz: (instruction, options, analysis fields,
// expected lines, result). The program defines the labels loop and sub and
// the equate target = $4000; CLEARLCD is a system call.
#include <gtest/gtest.h>

#include <string>

#include "codegen/families.h"
#include "codegen/gas_dialect.h"
#include "core/item_list.h"
#include "core/options.h"
#include "symbols/definitions.h"
#include "support/translation_table.h"
#include "support/fresh_run.h"

namespace zedmorph {
namespace {

using ControlFlow = test::fresh_run;

using test::ccr_valid;
using test::pair_state;
using test::translation_row;

// The warning before a jump to a target that is no label.
#define UNREACHABLE(target) \
    "******** WARNING: Jump target is not a label " target \
    ": the 68000 program cannot reach a Z80 address\n"

struct row {
    int exs;
    translation_row line;
};

void define_program_names() {
    init_symbols();
    define_label("loop");
    define_label("sub:");
    define_equate("target", "=$4000");
}

// Each row starts with nc_label_counter at 0.
template <std::size_t N>
void check_rows(const row (&rows)[N], int turbo = 0) {
    for (const row& r : rows) {
        reset_run_state();
        options.turbo = turbo;
        options.exs = r.exs;
        define_program_names();
        test::check_row(r.line);
    }
}

TEST_F(ControlFlow, Returns) {
    const row rows[] = {
        {0, {"ret", "", "", {}, "        rts\n", 0}},
        {1, {"ret", "", "", {}, "        __RTS\n", 0}},
        // Right after cp the codes are still in the ccr.
        {0, {"ret", "nz", "", ccr_valid(),
             "        beq     NC__0\n"
             "        rts\n"
             "NC__0:\n", 0}},
        // After a label they are loaded back from the flag word first.
        {0, {"ret", "nz", "", {},
             "        move.b  (a0),ccr\n"
             "        beq     NC__0\n"
             "        rts\n"
             "NC__0:\n", 0}},
        {1, {"RET", "C", "", ccr_valid(),
             "        bcc     NC__0\n"
             "        __RTS\n"
             "NC__0:\n", 0}},
        {0, {"ret", "z", "", ccr_valid(),
             "        bne     NC__0\n"
             "        rts\n"
             "NC__0:\n", 0}},
        {0, {"ret", "nc", "", ccr_valid(),
             "        bcs     NC__0\n"
             "        rts\n"
             "NC__0:\n", 0}},
        // Parity is not kept: no translation.
        {0, {"ret", "pe", "", {}, "", 1}},
        {1, {"ret", "PO", "", ccr_valid(), "", 1}},
    };
    check_rows(rows);
}

TEST_F(ControlFlow, JumpsAndCallsToProgramLabels) {
    const row rows[] = {
        // No flag line for an unconditional form, whatever the ccr holds.
        {0, {"jp", "loop", "", {}, "        bra     RA_loop\n", 0}},
        {1, {"jr", "loop", "", {}, "        bra     RA_loop\n", 0}},
        {0, {"jp", "z", "loop", {},
             "        move.b  (a0),ccr\n"
             "        beq   RA_loop\n", 0}},
        {1, {"JP", "NZ", "loop", ccr_valid(), "        bne   RA_loop\n", 0}},
        {0, {"jr", "nc", "loop", ccr_valid(), "        bcc   RA_loop\n", 0}},
        // c is also a register name; as the first of two operands it is the
        // carry condition.
        {0, {"jp", "c", "loop", ccr_valid(), "        bcs   RA_loop\n", 0}},
        {0, {"call", "sub", "", {}, "        bsr     RA_sub\n", 0}},
        {1, {"call", "sub", "", {}, "        __JSR   RA_sub\n", 0}},
        {0, {"call", "nz", "sub", ccr_valid(),
             "        beq     NC__0\n"
             "        jsr     RA_sub\n"
             "NC__0:\n", 0}},
        {1, {"call", "nz", "sub", {},
             "        move.b  (a0),ccr\n"
             "        beq     NC__0\n"
             "        __JSR   RA_sub\n"
             "NC__0:\n", 0}},
    };
    check_rows(rows);
}

TEST_F(ControlFlow, SystemCallsEquatesAndOtherTargets) {
    const row rows[] = {
        {0, {"call", "CLEARLCD", "", {}, "        jsr     ti85lib2@0002\n", 0}},
        {1, {"call", "CLEARLCD", "", {}, "        jsr     ti85lib2@0002\n", 0}},
        {0, {"jp", "CLEARLCD", "", {}, "        jmp     ti85lib2@0002\n", 0}},
        // Under exs the library routine returns here, and the jump returns on.
        {1, {"jp", "CLEARLCD", "", {},
             "        jsr     ti85lib2@0002\n"
             "        __RTS\n", 0}},
        {1, {"jp", "z", "CLEARLCD", ccr_valid(),
             "        bne     NC__0\n"
             "        jsr     ti85lib2@0002\n"
             "        __RTS\n"
             "NC__0:\n", 0}},
        {0, {"jr", "z", "CLEARLCD", ccr_valid(),
             "        bne     NC__0\n"
             "        jmp     ti85lib2@0002\n"
             "NC__0:\n", 0}},
        {1, {"call", "c", "CLEARLCD", ccr_valid(),
             "        bcc     NC__0\n"
             "        jsr     ti85lib2@0002\n"
             "NC__0:\n", 0}},
        // Symbol lookup counts case. A target that is no label is a Z80
        // address, written as it stands with a warning.
        {0, {"jp", "clearlcd", "", {}, UNREACHABLE("clearlcd") "        jmp     clearlcd\n", 0}},
        {0, {"jp", "target", "", {}, UNREACHABLE("target") "        jmp     $4000\n", 0}},
        {1, {"call", "target", "", {}, UNREACHABLE("target") "        jsr     $4000\n", 0}},
        {0, {"jp", "nz", "target", ccr_valid(),
             UNREACHABLE("target") "        beq     NC__0\n"
             "        jmp     $4000\n"
             "NC__0:\n", 0}},
        {0, {"jp", "loop+3", "", {}, UNREACHABLE("loop+3") "        jmp     loop+3\n", 0}},
        {0, {"jp", "$4000", "", {}, UNREACHABLE("$4000") "        jmp     $4000\n", 0}},
        {0, {"jp", "", "", {}, UNREACHABLE("") "        jmp     \n", 0}},
    };
    check_rows(rows);
}

TEST_F(ControlFlow, SystemCallsUnderTurbo) {
    const row rows[] = {
        {0, {"call", "TX_CHARPUT", "", {}, "        jsr     ti85lib3@0004\n", 0}},
        {1, {"jp", "OTH_EXIT", "", {},
             "        jsr     ti85lib3@0012\n"
             "        __RTS\n", 0}},
    };
    check_rows(rows, 1);
}

TEST_F(ControlFlow, JumpsThroughRegisters) {
    const row rows[] = {
        {0, {"jp", "(hl)", "", {},
             "        __ADDR  4\n"
             "       jmp     (a4)\n", 0}},
        {0, {"jp", "(ix)", "", pair_state(5, PAIR_ADDR_VALID),
             "        ;__ADDR 5\n"
             "       jmp     (a5)\n", 0}},
        {1, {"JP", "(IY)", "", pair_state(6, PAIR_ADDR_CARRIED),
             "        ;__ADDR 6\n"
             "       jmp     (a6)\n", 0}},
    };
    check_rows(rows);
}

// Under gas a jump or call to a fixed ROM address (target is $4000, written
// as its value as in any jump) stops the run at its line through __ROMJP,
// and a jump through a register leaves its own address in d0 for the
// runtime.
TEST_F(ControlFlow, JumpsIntoTheRomUnderGas) {
    const row rows[] = {
        {0, {"jp", "$0038", "", {}, UNREACHABLE("$0038") "        __ROMJP $0038\n", 0}},
        {1, {"call", "target", "", {}, UNREACHABLE("target") "        __ROMJP $4000\n", 0}},
        {0, {"jr", "target+2", "", {}, UNREACHABLE("target+2") "        __ROMJP target+2\n", 0}},
        {0, {"call", "z", "0", {},
             UNREACHABLE("0")
             "        move.w  (a0),ccr\n"
             "        bne     NC__0\n"
             "        __ROMJP 0\n"
             "NC__0:\n", 0}},
        {1, {"jp", "nz", "target", ccr_valid(),
             UNREACHABLE("target")
             "        beq     NC__0\n"
             "        __ROMJP $4000\n"
             "NC__0:\n", 0}},
        // A RAM address, or a name whose value is not known, stays a jump.
        {0, {"jp", "$C000", "", {}, UNREACHABLE("$C000") "        jmp     $C000\n", 0}},
        {0, {"call", "nowhere", "", {}, UNREACHABLE("nowhere") "        jsr     nowhere\n", 0}},
        {0, {"jp", "(hl)", "", {},
             "        __ADDR  4\n"
             "        move.l  #*,d0\n"
             "       jmp     (a4)\n", 0}},
        {0, {"jp", "(ix)", "", pair_state(5, PAIR_ADDR_VALID),
             "        ;__ADDR 5\n"
             "        move.l  #*,d0\n"
             "       jmp     (a5)\n", 0}},
    };
    for (const row& r : rows) {
        reset_run_state();
        options.gas = 1;
        choose_dialect(true);
        options.exs = r.exs;
        define_program_names();
        test::check_row(r.line);
    }
}

TEST_F(ControlFlow, ParityConditionsAreNotTranslated) {
    const row rows[] = {
        {0, {"jp", "pe", "loop", ccr_valid(), "", 1}},
        {0, {"jp", "PO", "loop", {}, "", 1}},
        {1, {"call", "po", "sub", {}, "", 1}},
        {0, {"Call", "Pe", "CLEARLCD", {}, "", 1}},
        // With a single operand pe is a label name.
        {0, {"jp", "pe", "", {}, UNREACHABLE("pe") "        jmp     pe\n", 0}},
    };
    check_rows(rows);
}

TEST_F(ControlFlow, LocationCounterTargetsAreNotTranslated) {
    const row rows[] = {
        {0, {"jr", "nz", "$+3", ccr_valid(), "", 1}},
        {0, {"jr", "z", " $ + 3", {}, "", 1}},
        {0, {"jp", "$", "", {}, "", 1}},
        {0, {"jr", "*", "", {}, "", 1}},
        {0, {"jp", "*-2", "", {}, "", 1}},
        {1, {"call", "$+10", "", {}, "", 1}},
        {0, {"call", "c", "*+4", {}, "", 1}},
        {0, {"djnz", "$-1", "", {}, "", 1}},
        {0, {"djnz", " $ - 1", "", {}, "", 1}},
        {0, {"djnz", "*", "", {}, "", 1}},
    };
    check_rows(rows);
}

TEST_F(ControlFlow, Djnz) {
    const row rows[] = {
        {0, {"djnz", "loop", "", test::saving(),
             "        sub.w   #$100,d2\n"
             "        move.w  d2,d1\n"
             "        and.w   #$ff00,d1\n"
             "        bne     RA_loop\n", 0}},
        // The operand is written as a label name; one that is no label is said.
        {1, {"DJNZ", "CLEARLCD", "", {},
             UNREACHABLE("CLEARLCD") "        sub.w   #$100,d2\n"
             "        move.w  d2,d1\n"
             "        and.w   #$ff00,d1\n"
             "        bne     RA_CLEARLCD\n", 0}},
    };
    check_rows(rows);
}

TEST_F(ControlFlow, SkipLabelsAreNumberedAcrossTheFile) {
    define_program_names();
    nc_label_counter = 7;
    std::string out;
    int result = 0;
    int r = -1;
    out += test::translate("ret", "z", "", ccr_valid(), &r);
    result |= r;
    out += test::translate("jp", "z", "loop", ccr_valid(), &r);  // direct: no number
    result |= r;
    out += test::translate("call", "c", "sub", ccr_valid(), &r);
    result |= r;
    out += test::translate("jp", "pe", "loop", ccr_valid(), &r);  // untranslated: no number
    EXPECT_EQ(1, r);
    out += test::translate("jp", "nz", "CLEARLCD", ccr_valid(), &r);
    result |= r;
    EXPECT_EQ(0, result);
    EXPECT_EQ("        bne     NC__7\n"
              "        rts\n"
              "NC__7:\n"
              "        beq   RA_loop\n"
              "        bcc     NC__8\n"
              "        jsr     RA_sub\n"
              "NC__8:\n"
              "        beq     NC__9\n"
              "        jmp     ti85lib2@0002\n"
              "NC__9:\n",
              out);
    EXPECT_EQ(10, nc_label_counter);
}

}  // namespace
}  // namespace zedmorph
