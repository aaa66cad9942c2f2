// The one reset between runs: everything a run leaves in the globals goes
// back to how a run starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codegen/families.h"
#include "codegen/gas_dialect.h"
#include "core/item_list.h"
#include "core/options.h"
#include "driver/driver.h"
#include "driver/run_state.h"
#include "parser/nesting.h"
#include "parser/parser.h"
#include "support/fresh_run.h"
#include "support/harness.h"
#include "symbols/definitions.h"
#include "symbols/macros.h"

namespace zedmorph {
namespace {

using RunState = test::fresh_run;

TEST_F(RunState, ResetLeavesNothingOfTheLastRun) {
    options.turbo = 1;
    options.zkart3dhack = HACK_ARMED;
    init_symbols();
    install_builtin_macros();
    define_label("start");
    line_count = 5;
    nesting.include_depth = 2;
    nesting.expansion_bytes = 100;
    pcrl_label_counter = 3;
    nc_label_counter = 7;

    reset_run_state();
    EXPECT_EQ(0, options.turbo);
    EXPECT_EQ(HACK_OFF, options.zkart3dhack);
    EXPECT_EQ(nullptr, item_list.head);
    EXPECT_EQ(nullptr, find_symbol("start"));
    EXPECT_EQ(nullptr, find_symbol("CLEARLCD"));
    EXPECT_EQ(nullptr, find_macro("ROM_CALL"));
    EXPECT_EQ(0, line_count);
    EXPECT_EQ(0, nesting.include_depth);
    EXPECT_EQ(0u, nesting.expansion_bytes);
    EXPECT_EQ(0, pcrl_label_counter);
    EXPECT_EQ(0, nc_label_counter);
}

// Labels numbered in one run start again from 0 in the next, and a turbo run
// leaves no library names behind for a plain one.
TEST_F(RunState, SecondRunInProcessConvertsAsTheFirst) {
    const std::string source = "x = $\n call nz,CLEARLCD\n ret z\n";
    const std::string first = test::convert_source(source, {"nooriginal"}).output;
    test::convert_source(source, {"turbo"});
    EXPECT_EQ(first, test::convert_source(source, {"nooriginal"}).output);
    EXPECT_NE(std::string::npos, first.find("NC__0:")) << first;
    EXPECT_NE(std::string::npos, first.find("__pcrl_0")) << first;
    EXPECT_NE(std::string::npos, first.find("ti85lib2@0002")) << first;
}

// The spelling, the place where execution starts and what was learnt of the
// equates belong to one run: a gas run leaves the next in the converter's
// own spelling, and the next gas run marks its own start.
TEST_F(RunState, SpellingAndEntryMarkBelongToOneRun) {
    const std::string source = "far = $12345\nnear = far\n ld hl,near\n ret\n";
    const std::string own = test::convert_source(source, {"nooriginal"}).output;
    const std::string gas = test::convert_source(source, {"nooriginal", "gas"}).output;
    EXPECT_EQ(own, test::convert_source(source, {"nooriginal"}).output);
    EXPECT_EQ(gas, test::convert_source(source, {"nooriginal", "gas"}).output);
    EXPECT_NE(std::string::npos, gas.find("__entry:\n        move.w  #((near+0)&$FFFF),d4\n"))
        << gas;
    reset_run_state();
    EXPECT_FALSE(dialect().spells_z80_text);
}

// What every pass stores on the items, the size count and the warnings
// belong to one run: a run after a program too large for the memory block,
// with other options, converts as it did before.
TEST_F(RunState, EveryPassStartsAfreshInTheNextRun) {
    const std::string source =
        "start:\n ld (patch+1),a\n ld (jump+1),hl\n ld a,(patch+1)\n ld hl,patch+1\n"
        "patch:\n ld b,5\n inc a\n jr c,start\n call sub\njump:\n jp start\n"
        "sub:\n pop hl\n push hl\n ret\n";
    std::string too_large;
    for (int i = 0; i < 25000; ++i) too_large += " .db 1\n";
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"smc1", "smc2"}, {"fast"}, {"fast", "turbo", "smc1"}, {}}) {
        std::vector<std::string> args{"zm", "in.z80", "out.asm"};
        args.insert(args.end(), options.begin(), options.end());
        const memory_run first = run_zedmorph_in_memory(args, source);
        const memory_run large = run_zedmorph_in_memory({"zm", "in.z80", "out.asm", "turbo"}, too_large);
        EXPECT_EQ(2, large.status);
        EXPECT_NE(std::string::npos, large.output.find("takes at least 25000 bytes"));
        const memory_run again = run_zedmorph_in_memory(args, source);
        EXPECT_EQ(0, first.status);
        EXPECT_EQ(first.status, again.status);
        EXPECT_EQ(first.output, again.output);
        EXPECT_EQ(first.console, again.console);
        const bool smc1 = std::find(options.begin(), options.end(), "smc1") != options.end();
        // Under smc1 the store into jp's operand is warned about, once.
        const std::string warning =
            "******** WARNING: Self-modifying code patches the target of jp at jump+1\n";
        std::size_t warnings = 0;
        for (std::size_t at = again.output.find(warning); at != std::string::npos;
             at = again.output.find(warning, at + 1)) {
            ++warnings;
        }
        EXPECT_EQ(smc1 ? 1u : 0u, warnings) << again.output;
    }
}

}  // namespace
}  // namespace zedmorph
