// Closed labels: reached only by falling into them or by the jumps, djnz
// and calls that name them. The pass marks them on the label items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/closed_labels.h"
#include "analysis/patched_operands.h"
#include "analysis_program.h"
#include "core/options.h"

namespace zedmorph {
namespace {

using test::build_program;

// The names of the label items marked closed, in list order, blank-separated.
std::string closed_after(const std::vector<std::string>& program, bool smc1 = false) {
    build_program(program);
    options.smc1 = smc1 ? 1 : 0;
    find_patched_operands();
    find_closed_labels();
    std::string names;
    for (const source_item* item = item_list.head; item; item = item->next) {
        if (item->kind != ITEM_LABEL || !item->closed_label) continue;
        if (!names.empty()) names += ' ';
        names += item->text.view();
    }
    return names;
}

struct closed_case {
    std::vector<std::string> program;
    std::string closed;
};

TEST(ClosedLabels, MarksLabelsThatOnlyNamedJumpsReach) {
    const closed_case cases[] = {
        // every kind of transfer that names its label
        {{"nop", "one:", "djnz one", "two:", "jr nz,two", "three:", "jp three", "four:", "call four",
          "ret"},
         "one two three four"},
        // where the program starts, and a label no jump names
        {{"start:", "nop", "unnamed:", "nop", "jp start"}, ""},
        // named by a load, a data word, an equate or an offset from it
        {{"nop", "one:", "ld hl,one", "jp one", "two:", "jp two", "dw two"}, ""},
        {{"nop", "one:", "jp one", "=e one+1", "two:", "jp two+0", "three:", "jp three"}, "three"},
        // a jump relative to the location may land on any label
        {{"nop", "one:", "jp one", "jr $+3", "nop"}, ""},
    };
    for (const closed_case& c : cases) {
        std::string listed;
        for (const std::string& line : c.program) listed += line + "; ";
        EXPECT_EQ(c.closed, closed_after(c.program)) << listed;
    }
}

TEST(ClosedLabels, APatchedJumpOpensEveryLabel) {
    const std::vector<std::string> patching{"nop", "one:", "jp one", "two:", "jp 0", "ld (two+1),hl"};
    EXPECT_EQ("one", closed_after(patching));
    EXPECT_EQ("", closed_after(patching, true));
    options = option_set{};
}

// A second run over the same items clears what the first marked.
TEST(ClosedLabels, ARunForgetsTheLastOne) {
    const std::vector<std::string> program{"nop", "one:", "jp one", "ld hl,one"};
    build_program(program);
    find_closed_labels();
    for (source_item* item = item_list.head; item; item = item->next) item->closed_label = true;
    find_closed_labels();
    for (const source_item* item = item_list.head; item; item = item->next) {
        EXPECT_FALSE(item->closed_label) << item->text.view();
    }
}

}  // namespace
}  // namespace zedmorph
