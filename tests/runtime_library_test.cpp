// The include file's macros and the library's entries other than the
// system calls, run: block moves, the stack steps, the refresh register,
// the ports and halt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runtime_fixture.h"

namespace zedmorph {
namespace {

// ldir leaves DE just past the copy: $80DF+21+5 = $80F9, which --state shows. in a,(1) with no key
// down gives $FF at $B000. halt ends the run, so $B001 keeps 0.
const char* const machine = R"(        ld hl,message           ; ldir: "Hello" onto text row 1
        ld de,$80DF+21
        ld bc,5
        ldir
        ld bc,$1234             ; two inc sp drop a pushed word
        push bc
        inc sp
        inc sp
        call sub                ; a misplaced stack would end the run here
        ld a,r                  ; any byte; the run goes on
        ld a,$FE                ; keypad: select group 0, no key down
        out (1),a
        in a,(1)
        ld ($B000),a
        halt                    ; no keys left: the run ends here
        ld a,1
        ld ($B001),a
        ret
sub:    ret
message: .db "Hello"
)";

class RuntimeLibrary : public test::runtime_run {};

// Plain and turbo must reach the same end; --dump B000:2 prints the two bytes the program may
// store.
TEST_F(RuntimeLibrary, MacrosAndEntries) {
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{}, {"turbo"}}) {
        std::vector<std::string> words(options);
        for (const char* w : {"--state", "--dump", "B000:2"}) words.push_back(w);
        const test::process_result result = run(machine, words);
        const std::string label = options.empty() ? "plain" : "turbo";
        EXPECT_EQ(0, result.status) << label << "\n" << result.err;
        // Each text row is 21 characters and a newline, so substr(22, 22) is row 1, where ldir put
        // Hello.
        EXPECT_EQ("Hello                \n", test::last_text_screen(result.out).substr(22, 22)) << label;
        EXPECT_NE(std::string::npos, result.out.find(" DE=80F9 ")) << label;
        EXPECT_EQ("mem B000: FF 00\n", test::dump_lines(result.out)) << label;
    }
}

}  // namespace
}  // namespace zedmorph
