// Names under the option nocase, and the warning without it for a name
// that is defined only in another case.
#include <gtest/gtest.h>

#include <cstdint>

#include "analysis_program.h"
#include "core/options.h"
#include "driver/run_state.h"
#include "parser/name_case.h"
#include "support/dialect.h"
#include "support/translate_harness.h"
#include "symbols/definitions.h"
#include "symbols/symbol_table.h"

namespace zedmorph {
namespace {

using test::joined;

struct case_row {
    std::string source;
    std::vector<std::string> with_nocase;  // the body under nocase
    std::vector<std::string> without;      // the body without it
};

const std::string case_warning = "******** WARNING: Undefined name ";
const std::string nocase_hint = " (the option nocase matches them)";

TEST(NameCase, NocaseMatchesNamesRegardlessOfCase) {
    const case_row rows[] = {
        {"Long_Delay:\n CALL_(long_Delay)\n",
         {"        __LABEL Long_Delay", "        bsr     RA_Long_Delay"},
         {case_warning + "long_Delay differs only in case from Long_Delay" + nocase_hint,
          "        __LABEL Long_Delay",
          "******** WARNING: Jump target is not a label long_Delay: the 68000 program cannot "
          "reach a Z80 address",
          "        jsr     long_Delay"}},
        // Uses take the spelling of the definition: the 68000 assembler
        // tells cases apart.
        {" ld a,(timer)\nTIMER = $8000\n",
         {"        move.b  ((TIMER-$7000)&$7FFF)(a0),d7", "TIMER    equ      $8000"},
         {case_warning + "timer differs only in case from TIMER" + nocase_hint,
          "******** WARNING: Confusing expression timer",
          "        move.b  ((timer-$7000)&$7FFF)(a0),d7", "TIMER    equ      $8000"}},
        {" call get_key\n", {"        jsr     ti85lib2@0006"},
         {case_warning + "get_key differs only in case from GET_KEY" + nocase_hint,
          "******** WARNING: Jump target is not a label get_key: the 68000 program cannot "
          "reach a Z80 address",
          "        jsr     get_key"}},
        {"#define Five 5\n ld a,FIVE\n", {"        move.b  #5,d7"},
         {"******** WARNING: Undefined name FIVE", "        move.b  #FIVE,d7"}},
        {"#define Load(x) ld a,x\n LOAD(1)\n", {"        move.b  #1,d7"},
         {case_warning + "LOAD differs only in case from Load" + nocase_hint,
          "******** WARNING: Error on instruction LOAD(1) , "}},
        {"#define Debug\n#ifdef DEBUG\n ld a,1\n#endif\n", {"        move.b  #1,d7"}, {}},
        // The first definition stays in force, whatever its case.
        {"x = 1\nX = 2\n ld a,(x)\n ld a,(X)\n",
         {"x    equ      1", "X    equ      2", "        move.b  ((x-$7000)&$7FFF)(a0),d7",
          "        move.b  ((x-$7000)&$7FFF)(a0),d7"},
         {"x    equ      1", "X    equ      2", "        move.b  ((x-$7000)&$7FFF)(a0),d7",
          "        move.b  ((X-$7000)&$7FFF)(a0),d7"}},
    };
    for (const case_row& r : rows) {
        EXPECT_EQ(joined(r.with_nocase), test::warned_body(r.source, {"nocase"})) << r.source;
        EXPECT_EQ(joined(r.without), test::warned_body(r.source)) << r.source;
    }
}

TEST(NameCase, WarningNamesTheLineOfTheUse) {
    const test::run_result run =
        test::run_with_files({{"in.z80", "Loop:\n nop\n jr nz,loop\n"}}, {"cleanup"});
    EXPECT_EQ(case_warning + "loop differs only in case from Loop" + nocase_hint + "\n", run.output);
    EXPECT_EQ("in.z80:3: " + case_warning + "loop differs only in case from Loop" + nocase_hint +
                  "\n1 warning: 1 Undefined name\n",
              test::after_banner(run.console));
}

// The id a text that holds one name among other characters keeps, or
// "none".
std::string sole_name(item_text text) {
    std::uint32_t id = 0;
    if (!symbols.sole_name_id(text, id)) return "none";
    const symbol_entry* entry = symbols.entry(id);
    return entry ? std::string(entry->name) : "undefined #" + std::to_string(id);
}

// The reading resolves every name of an operand, data or equate text once:
// a text that is one name keeps its id as such; a longer one with one name
// in it keeps that name's id apart, which never reads as the text's own; a
// name defined after its use has the id it got at the use.
TEST(NameCase, ATextWithOneNameInItKeepsThatNamesId) {
    const std::vector<source_item*> items = test::build_program(
        {"ld hl,Lbl+1", "ld a,(Lbl)", "ld (ix+Lbl),a", "ld hl,(later + 2)", "Lbl:", "db Lbl-1",
         "dw 2*Lbl", "later:", "ld hl,Lbl", "ld de,Lbl+later", "ld a,(nowhere)", "ld a,'L'+1",
         "ld a,(hl)"});
    test::capture([] { check_name_case(); });
    EXPECT_EQ("Lbl", sole_name(items[0]->operand2));
    EXPECT_EQ("Lbl", sole_name(items[1]->operand2));
    EXPECT_EQ("none", sole_name(items[2]->operand1));  // ix is a name too
    EXPECT_EQ("later", sole_name(items[3]->operand2));
    EXPECT_EQ("Lbl", sole_name(items[5]->text));
    EXPECT_EQ("Lbl", sole_name(items[6]->text));
    EXPECT_EQ("none", sole_name(items[8]->operand2));  // the text is the name
    EXPECT_EQ("none", sole_name(items[9]->operand2));
    EXPECT_EQ("undefined #" + std::to_string(symbols.intern("nowhere")),
              sole_name(items[10]->operand2));
    EXPECT_EQ("none", sole_name(items[11]->operand2));  // no name outside the quotes
    EXPECT_EQ("none", sole_name(items[12]->operand2));  // a register is no name of the table
    std::uint32_t id = 0;
    ASSERT_TRUE(symbols.defined_id(items[8]->operand2, id));
    EXPECT_EQ(symbols.intern("Lbl"), id);
    EXPECT_FALSE(symbols.defined_id(items[0]->operand2, id));
}

// Under nocase the text is respelled first, and keeps the id of the name in
// the spelling of its definition.
TEST(NameCase, ARespelledTextKeepsTheIdOfItsName) {
    reset_run_state();
    options.nocase = 1;
    init_symbols();
    source_item* load = test::append_program_line("ld hl,(count+1)");
    test::append_program_line("Count:");
    source_item* data = test::append_program_line("dw COUNT*2");
    test::capture([] { check_name_case(); });
    EXPECT_EQ("(Count+1)", load->operand2);
    EXPECT_EQ("Count", sole_name(load->operand2));
    EXPECT_EQ("Count*2", data->text);
    EXPECT_EQ("Count", sole_name(data->text));
    reset_run_state();
}

}  // namespace
}  // namespace zedmorph
