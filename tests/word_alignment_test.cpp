/*
 * Checks align_instructions, which inserts a padding data byte, shown as db 32, right behind an
 * instruction when the data between it and the next instruction adds up to an odd number of bytes,
 * making that count even. It also checks the fields of the padding item and insert_padding_byte,
 * which puts one such byte in front of a given item and keeps the list's head, tail and prev links
 * right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/word_alignment.h"
#include "analysis_program.h"

namespace zedmorph {
namespace {

using test::build_program;
using test::render_program;

// The list before and after the pass; the padding shows as "db 32".
struct alignment_case {
    std::vector<std::string> program;
    std::string aligned;
};

TEST(WordAlignment, PadsBehindThePreviousInstructionWhenTheDataCountIsOdd) {
    // db counts 1, dw counts 2 and dbs counts one per character, so dbs a + dw 1 + dbs abcd is 1 +
    // 2 + 4 = 7 and is padded, while dbs abc + db 1 is 4 and is not. Data with no instruction
    // after it is never padded, and odd data before the first instruction gets its padding at the
    // head.
    const alignment_case cases[] = {
        // the label still names the first data byte
        {{"ld a,b", "tab:", "db 1", "db 2", "db 3", "nop"},
         "ld a,b|db 32|tab:|db 1|db 2|db 3|nop"},
        {{"nop", "dbs ab", "nop"}, "nop|dbs ab|nop"},
        {{"nop", "dbs abc", "db 1", "nop"}, "nop|dbs abc|db 1|nop"},
        {{"nop", "db 1", "nop", "db 2", "db 3", "nop"}, "nop|db 32|db 1|nop|db 2|db 3|nop"},
        // an even count is not reset: 2 + 1 is odd
        {{"nop", "dbs ab", "nop", "db 1", "nop"}, "nop|dbs ab|nop|db 32|db 1|nop"},
        {{"nop", "dw 1", "nop", "dw 2", "dw 3", "nop"}, "nop|dw 1|nop|dw 2|dw 3|nop"},
        {{"; data first", "db 1", "nop"}, "db 32|; data first|db 1|nop"},
        {{"nop", "db 1"}, "nop|db 1"},
        {{"db 1", "dbs abc"}, "db 1|dbs abc"},
        {{"nop", "db 1", "dbs", "nop"}, "nop|db 32|db 1|dbs|nop"},
        {{"nop", "db 1", "dbs", "db 2", "nop"}, "nop|db 1|dbs|db 2|nop"},
        // everything between the two instructions stays behind the padding
        {{"nop", "'  db 1", "=k 5", "db 1", "; note", "x:", "ld a,b"},
         "nop|db 32|'  db 1|=k 5|db 1|; note|x:|ld a,b"},
        {{"db 1", "nop", "db 2", "nop"}, "db 32|db 1|nop|db 32|db 2|nop"},
        {{"nop", "dbs a", "dw 1", "dbs abcd", "nop", "nop"}, "nop|db 32|dbs a|dw 1|dbs abcd|nop|nop"},
        {{}, ""},
    };
    for (const alignment_case& c : cases) {
        build_program(c.program);
        align_instructions();
        EXPECT_EQ(c.aligned, render_program());
    }
}

TEST(WordAlignment, PaddingIsAnOrdinaryDataByte) {
    std::vector<source_item*> items = build_program({"x:", "db 7", "nop"});
    align_instructions();
    // The label x is first, so the padding placed in front of it becomes the list head, with no
    // prev.
    const source_item* padding = item_list.head;
    ASSERT_NE(items[0], padding);
    EXPECT_EQ(ITEM_DB_VALUE, padding->kind);
    EXPECT_EQ("32", padding->text);
    EXPECT_EQ("", padding->operand1);
    EXPECT_EQ("", padding->operand2);
    EXPECT_EQ(nullptr, padding->prev);
    EXPECT_EQ(padding, items[0]->prev);
}

TEST(WordAlignment, InsertPaddingByteForTheFirstInstructionMakesANewHead) {
    std::vector<source_item*> items = build_program({"nop", "ld a,b"});
    insert_padding_byte(items[0]);
    EXPECT_EQ("db 32|nop|ld a,b", render_program());
    // Padding before a middle item goes between it and its predecessor, and the tail stays
    // items[1].
    insert_padding_byte(items[1]);
    EXPECT_EQ("db 32|nop|db 32|ld a,b", render_program());
    EXPECT_EQ(items[1], item_list.tail);
}

}  // namespace
}  // namespace zedmorph
