/*
 * Tests the case-blind string comparisons and the doubly linked source_item list. The list is
 * shared state in item_list, which the fresh_run fixture gives each TEST_F.
 */
#include <gtest/gtest.h>

#include "core/item_list.h"
#include "core/nocase.h"
#include "support/fresh_run.h"

namespace zedmorph {
namespace {

using ItemList = test::fresh_run;

// The result is clamped to -1, 0 or 1, not a byte difference. "[" against "a" gives -1, so letters
// fold to lower case: '[' is 0x5B, below 'a' at 0x61 but above 'A' at 0x41. "\xff" against "a"
// gives 1, so bytes compare as unsigned.
TEST(Nocase, ReturnsExactlyMinusOneZeroOrOne) {
    struct { const char* a; const char* b; int expected; } cases[] = {
        {"", "", 0},        {"DEBUG", "debug", 0}, {"ab", "abc", -1}, {"abc", "ab", 1},
        {"a", "z", -1},     {"z", "A", 1},         {"[", "a", -1},    {"\xff", "a", 1},
        {"debugx", "debug", 1},
    };
    for (auto& c : cases) EXPECT_EQ(c.expected, strcmp_nocase(c.a, c.b)) << c.a << " " << c.b;
}

// With n at 0 nothing is compared. A string that ends inside the first n characters sorts first:
// "ix" against "ix+" is -1.
TEST(Nocase, BoundedComparisonStopsAfterN) {
    EXPECT_EQ(0, strncmp_nocase("ix+5", "IX+", 3));
    EXPECT_EQ(0, strncmp_nocase("abc", "xyz", 0));
    EXPECT_EQ(-1, strncmp_nocase("ix", "ix+", 3));
    EXPECT_EQ(1, strncmp_nocase("iy", "ix", 2));
}

// With item_list.head as the last argument, the item goes in front of the head. Removing the
// middle, first and last items in turn must relink the neighbours and finally null both ends.
TEST_F(ItemList, InsertAppendRemoveKeepEndsLinked) {
    source_item* only = item_insert(ITEM_COMMENT, "x", "", "", nullptr, nullptr);
    EXPECT_EQ(only, item_list.head);
    EXPECT_EQ(only, item_list.tail);
    source_item* first = item_insert(ITEM_LABEL, "first", "", "", nullptr, item_list.head);
    EXPECT_EQ(first, item_list.head);
    EXPECT_EQ(only, first->next);
    source_item* last = item_append(ITEM_INSTRUCTION, "ld", "a", "b");
    EXPECT_EQ(last, item_list.tail);
    EXPECT_EQ("b", last->operand2);
    item_remove(only);
    EXPECT_EQ(last, first->next);
    EXPECT_EQ(first, last->prev);
    item_remove(first);
    item_remove(last);
    EXPECT_EQ(nullptr, item_list.head);
    EXPECT_EQ(nullptr, item_list.tail);
}

}  // namespace
}  // namespace zedmorph
