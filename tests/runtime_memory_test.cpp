// One home for every Z80 byte: a byte reached through a constant address,
// through a label and through a pair used as a pointer is the same byte, for
// the system's RAM (TEXT_MEM, VIDEO_MEM, the cursor), free RAM and the
// program's own code and data. The program is placed at Z80 $9000; for a
// program that never names PROGRAM_ADDR the word there is 0, so that its
// absolute labels stay what they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runtime_fixture.h"

namespace zedmorph {
namespace {

// Each check leaves one byte at $B000 + n; the comments give the path of
// the store and of the load, and the region.
const char* const access_paths = R"(CURSOR_ROW = $800C
CURSOR_COL = $800D
        .org 0
first:  .db $5A
second: .db 0
start:  ld a,$11                ; pointer store, label load: program data
        ld hl,var
        ld (hl),a
        ld a,(var)
        ld ($B000),a
        ld a,$22                ; constant store, pointer load: TEXT_MEM
        ld ($80E2),a
        ld hl,$80E2
        ld a,(hl)
        ld ($B001),a
        ld hl,$FC05             ; pointer store, constant load: VIDEO_MEM
        ld (hl),$33
        ld a,($FC05)
        ld ($B002),a
        ld a,$44                ; constant store, pointer load: free RAM
        ld ($A000),a
        ld de,$A000
        ld a,(de)
        ld ($B003),a
        ld a,1                  ; constant stores the model reads: the cursor
        ld (CURSOR_ROW),a
        ld a,4
        ld (CURSOR_COL),a
        ld a,'Z'
        call TX_CHARPUT
        ld a,(CURSOR_COL)       ; and a byte the model wrote
        ld ($B004),a
        ld a,($9000)            ; constant load: the program's first byte
        ld ($B005),a
        ld hl,var               ; the shell's idiom, the word read by its address: 0
        ld de,($8C3C)
        add hl,de
        ld a,(hl)
        ld ($B006),a
        ld a,$77                ; constant store, label load: program data
        ld ($9001),a
        ld a,(second)
        ld ($B007),a
        ld hl,$B000             ; pointer loads of what constant stores left
        ld b,(hl)
        ld ix,$B002
        ld c,(ix+1)
        ret
var:    .db 0
)";

class RuntimeMemory : public test::runtime_run {};

TEST_F(RuntimeMemory, EveryPathReachesTheSameByte) {
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{}, {"turbo"}, {"exs"}, {"exs", "turbo"}}) {
        std::vector<std::string> words(options);
        for (const char* w : {"--state", "--dump", "B000:8"}) words.push_back(w);
        const test::process_result result = run(access_paths, words);
        const std::string label = options.empty() ? "plain" : options[0];
        EXPECT_EQ(0, result.status) << label << "\n" << result.err;
        EXPECT_EQ("mem B000: 11 22 33 44 05 5A 11 77\n", test::dump_lines(result.out)) << label;
        EXPECT_NE(std::string::npos, result.out.find("BC=1144 ")) << label;
        EXPECT_EQ("    Z                \n", test::last_text_screen(result.out).substr(22, 22))
            << label;
    }
}

// At entry IY points at the system flag table; the other pairs are 0.
TEST_F(RuntimeMemory, RegistersAtEntry) {
    const test::process_result result = run(" ret\n", {"--state"});
    EXPECT_EQ(0, result.status) << result.err;
    EXPECT_NE(std::string::npos,
              result.out.find("A=00 BC=0000 DE=0000 HL=0000 IX=0000 IY=8346\n"));
}

}  // namespace
}  // namespace zedmorph
