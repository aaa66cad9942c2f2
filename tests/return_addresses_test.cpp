// A routine that takes the return address its call pushed: found by
// following the stack depth from each call's label; warned about without
// exs, and its pop then takes all four bytes of the 68000 call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dialect.h"
#include "support/harness.h"

namespace zedmorph {
namespace {

using test::joined;

const std::string warning_lead = "******** WARNING: Return address taken at ";
const std::string warning_tail = ": a 68000 call pushes four bytes, not two; convert with exs";

struct taker_case {
    std::string source;
    std::vector<std::string> console;  // the warnings, "in.z80:N: " in front
};

std::string console_of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "in.z80:" + line + "\n";
    return text;
}

TEST(ReturnAddresses, PathsFromEachCallAreFollowed) {
    const taker_case cases[] = {
        // Dropped at once, and then a return to the caller's caller.
        {" call sub\n ret\nsub: pop hl\n ret\n", {"3: " + warning_lead + "pop hl" + warning_tail}},
        // The routine's own words come off first.
        {" call sub\n ret\nsub: push de\n pop de\n pop bc\n ret\n",
         {"5: " + warning_lead + "pop bc" + warning_tail}},
        // Balanced: nothing to say.
        {" call sub\n ret\nsub: push hl\n pop hl\n ret\n", {}},
        // Through a jump, past a call that comes back with the stack as it was.
        {" call sub\n ret\nsub: jr more\nmore: call other\n pop ix\n ret\nother: ret\n",
         {"5: " + warning_lead + "pop ix" + warning_tail}},
        // Through a conditional call's label, and a conditional branch.
        {" call z,sub\n ret\nsub: jp c,away\n ret\naway: pop af\n ret\n",
         {"5: " + warning_lead + "pop af" + warning_tail}},
        // The exchange reads it, two inc sp drop it.
        {" call sub\n call drop\n ret\nsub: ex (sp),hl\n ret\ndrop: inc sp\n inc sp\n ret\n",
         {"4: " + warning_lead + "ex (sp),hl" + warning_tail,
          "4: ******** WARNING: Error on instruction ex (sp), hl",
          "6: " + warning_lead + "inc sp" + warning_tail}},
        // A new stack ends what is known; code that is never called is not
        // followed, nor is the program's own start.
        {" pop hl\n call sub\n ret\nsub: ld sp,$FFF0\n pop hl\n ret\nalone: pop de\n ret\n", {}},
    };
    for (const taker_case& c : cases) {
        const test::run_result run = test::run_with_files({{"in.z80", c.source}}, {"nooriginal"});
        const std::string console = test::after_banner(run.console);
        EXPECT_EQ(console_of(c.console), console.substr(0, console_of(c.console).size())) << c.source;
        std::size_t takers = 0;
        for (std::size_t at = console.find(warning_lead); at != std::string::npos;
             at = console.find(warning_lead, at + 1)) {
            ++takers;
        }
        std::size_t expected_takers = 0;
        for (const std::string& line : c.console) expected_takers += line.find(warning_lead) != std::string::npos;
        EXPECT_EQ(expected_takers, takers) << c.source;
        EXPECT_EQ(0, run.status) << c.source;
    }
}

TEST(ReturnAddresses, WithExsNothingChanges) {
    const test::run_result run =
        test::run_with_files({{"in.z80", " call sub\n ret\nsub: pop hl\n ret\n"}}, {"exs"});
    EXPECT_EQ("", test::after_banner(run.console));
    EXPECT_EQ(joined({"        __JSR   RA_sub", "        __RTS", "        __LABEL sub",
                      "        move.w  (sp)+,d4", "        __RTS"}),
              test::convert_body(" call sub\n ret\nsub: pop hl\n ret\n", {"exs"}));
}

// The pop takes the long 68000 return address and keeps the low word of
// its Z80 value; where a path reaches the pop over a word of the routine's
// own, the pop stays a word's and only the warning is given.
TEST(ReturnAddresses, PopTakesTheWholeReturnAddressWhenEveryPathMeetsIt) {
    EXPECT_EQ(joined({"        bsr     RA_sub", "        rts", "        __LABEL sub",
                      warning_lead + "pop de" + warning_tail, "        move.l  (sp)+,d0",
                      "        sub.l   #__z80base,d0", "        move.w  d0,d3", "        rts"}),
              test::convert_body(" call sub\n ret\nsub: pop de\n ret\n"));
    EXPECT_EQ(joined({"        bsr     RA_sub", "        rts", "        __LABEL sub",
                      "        move.b  (a0),ccr", "        beq   RA_skip", "        move.w  d4,-(sp)", "        __LABEL skip",
                      warning_lead + "pop hl" + warning_tail, "        move.w  (sp)+,d4",
                      "        rts"}),
              test::convert_body(" call sub\n ret\nsub: jr z,skip\n push hl\nskip: pop hl\n ret\n"));
    // A look at the return address that pushes it back keeps the stack as
    // the push finds it.
    EXPECT_EQ(joined({"        bsr     RA_sub", "        rts", "        __LABEL sub",
                      warning_lead + "pop hl" + warning_tail, "        move.w  (sp)+,d4",
                      "        addq.w  #1,d4", "        move.w  d4,-(sp)", "        rts"}),
              test::convert_body(" call sub\n ret\nsub: pop hl\n inc hl\n push hl\n ret\n"));
}

}  // namespace
}  // namespace zedmorph
