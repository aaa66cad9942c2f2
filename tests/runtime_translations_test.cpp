// Translations that the examples do not use, run under the runtime: adc and
// sbc, a carry kept across inc, cpir, exx, and the self-modifying idioms,
// plain and turbo. What they store is derived by hand from the Z80 code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runtime_fixture.h"

namespace zedmorph {
namespace {

// 8010: $1000-1 with the carry of or a (0): FF 0F. 8012: the carry of cp 9
// (A=5 < 9) kept across inc b, added to 0: 01. 8013: 30 is the third byte of
// the table, so BC ends at 5-3: 02. 8014: the counter's operand 0 patched to
// 1; 8015: ld d,0 patched to 3; 8016: ld bc,0 patched to $4321: 21 43.
// 8018: BC back from the shadow registers: 21 43. 801A: bit 0 of 4 is 0
// (Z), the carry of cp 9 kept across bit and inc: 0+1+2 = 03.
const char* const program =
    "        .org 0\n"
    "        .db \"T\",0\n"
    "start:\n"
    "        ld hl,1000h\n"
    "        ld de,0001h\n"
    "        or a\n"
    "        sbc hl,de\n"
    "        ld (8010h),hl\n"
    "        ld a,5\n"
    "        cp 9\n"
    "        inc b\n"
    "        ld a,0\n"
    "        adc a,0\n"
    "        ld (8012h),a\n"
    "        ld hl,table\n"
    "        ld bc,5\n"
    "        ld a,30\n"
    "        cpir\n"
    "        ld a,0\n"
    "        jr nz,nf\n"
    "        ld a,c\n"
    "nf:     ld (8013h),a\n"
    "        ld a,(cnt+1)\n"
    "        inc a\n"
    "        ld (cnt+1),a\n"
    "cnt:    ld e,0\n"
    "        ld a,e\n"
    "        ld (8014h),a\n"
    "        ld a,3\n"
    "        ld (pb+1),a\n"
    "pb:     ld d,0\n"
    "        ld a,d\n"
    "        ld (8015h),a\n"
    "        ld hl,4321h\n"
    "        ld (pw+1),hl\n"
    "pw:     ld bc,0\n"
    "        ld (8016h),bc\n"
    "        exx\n"
    "        ld bc,0\n"
    "        exx\n"
    "        ld (8018h),bc\n"
    "        ld a,4\n"
    "        cp 9\n"
    "        bit 0,a\n"
    "        ld a,0\n"
    "        jr nz,b1\n"
    "        inc a\n"
    "b1:     jr nc,b2\n"
    "        add a,2\n"
    "b2:     ld (801Ah),a\n"
    "        ret\n"
    "table:  .db 10,20,30,40,50\n";

class RuntimeTranslations : public test::runtime_run {};

TEST_F(RuntimeTranslations, StoreWhatTheZ80Stores) {
    const std::vector<std::vector<std::string>> option_sets = {
        {"smc1", "smc2"}, {"smc1", "smc2", "turbo"}, {"SMC1", "smc2", "exs"}};
    for (std::vector<std::string> options : option_sets) {
        std::string label;
        for (const std::string& o : options) label += o + " ";
        options.push_back("--dump");
        options.push_back("8010:10");
        const test::process_result result = run(program, options);
        EXPECT_EQ(0, result.status) << label << "\n" << result.err;
        EXPECT_EQ("mem 8010: FF 0F 01 02 01 03 21 43 21 43 03 00 00 00 00 00\n", test::dump_lines(result.out))
            << label;
    }
}

}  // namespace
}  // namespace zedmorph
