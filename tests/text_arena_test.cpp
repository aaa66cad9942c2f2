/*
 * Checks the text arena behind item_texts. Stored texts must read back byte for byte with a NUL
 * after their last character, keep their address while later texts are stored, and answer like a
 * std::string_view. Items built by item_append must carry their texts as item_text values, and a
 * text can hold one value tagged with a stamp number. The symbol table's lookups by item_text must
 * stay right as names are defined, and must not carry over to a second table.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/item_list.h"
#include "core/text_arena.h"
#include "symbols/symbol_table.h"
#include "support/fresh_run.h"

namespace zedmorph {
namespace {

using TextArena = test::fresh_run;

TEST_F(TextArena, TextsReadBackAsWrittenWithATerminatingNul) {
    const std::string long_text(100000, 'x');
    // The rows cover the empty text, a text with an embedded NUL and a text of 100000 bytes. The
    // embedded-NUL row is built with an explicit length of 8, because a literal alone would stop
    // at the NUL, so size, not a terminator, must decide the length.
    const std::string rows[] = {"", "a", "ld", "(ix+5)", std::string("with\0nul", 8), long_text};
    for (const std::string& row : rows) {
        const item_text stored = item_texts.store(row);
        EXPECT_EQ(row.size(), stored.size());
        EXPECT_EQ(row.empty(), stored.empty());
        EXPECT_EQ(std::string_view(row), stored.view());
        // Reading at index size() checks the NUL kept after every stored text, which is what lets
        // c_str() be passed where a C string is expected.
        EXPECT_EQ('\0', stored.c_str()[stored.size()]);
    }
}

TEST_F(TextArena, TextsStayWhereTheyAreWhileMoreAreStored) {
    const item_text first = item_texts.store("first text");
    const char* place = first.c_str();
    // The first text's pointer must survive a hundred thousand further stores unchanged, so the
    // arena may grow only by adding space, never by moving what it already holds.
    for (int i = 0; i < 100000; ++i) item_texts.store("line " + std::to_string(i));
    EXPECT_EQ(place, first.c_str());
    EXPECT_EQ("first text", first);
}

TEST_F(TextArena, ReadsLikeAStringView) {
    const item_text text = item_texts.store("ld hl,label");
    EXPECT_EQ(3u, text.find("hl"));
    EXPECT_EQ("label", text.substr(6));
    EXPECT_TRUE(text.starts_with("ld"));
    EXPECT_EQ('l', text.front());
    EXPECT_EQ('l', text.back());
    EXPECT_EQ("RA_ld hl,label", "RA_" + text);
    EXPECT_EQ("ld hl,label+1", text + "+1");
    // Two separate stores of the same characters compare equal, so equality goes by content, not
    // by address.
    EXPECT_EQ(item_texts.store("ld hl,label"), text);
    EXPECT_NE(item_texts.store("ld hl,other"), text);
    EXPECT_TRUE(item_text{}.empty());
    EXPECT_EQ("", item_text{});
}

TEST_F(TextArena, ItemsKeepTheirTextsInTheArena) {
    const source_item* item = item_append(ITEM_INSTRUCTION, "ld", "a", "(hl)");
    EXPECT_EQ("ld", item->text);
    EXPECT_EQ("a", item->operand1);
    EXPECT_EQ("(hl)", item->operand2);
    EXPECT_STREQ("(hl)", item->operand2.c_str());
}

TEST_F(TextArena, ARememberedValueHoldsForItsStampOnly) {
    const item_text text = item_texts.store("name");
    std::uint32_t value = 7;
    EXPECT_FALSE(text.recall(1, value));
    // Nothing remembered yet, so recall fails. After remember with stamp 1, only stamp 1 gets 42
    // back, and stamp 2 still sees nothing.
    text.remember(1, 42);
    ASSERT_TRUE(text.recall(1, value));
    EXPECT_EQ(42u, value);
    EXPECT_FALSE(text.recall(2, value));
    // The empty text keeps nothing.
    item_text{}.remember(1, 5);
    EXPECT_FALSE(item_text{}.recall(1, value));
}

// A name looked up before its definition must be found after it: what the
// table remembers with a text holds only while the table stays the same.
TEST_F(TextArena, ANameLookedUpOnceIsFoundAgainAndAfterItIsDefined) {
    const item_text later = item_texts.store("later");
    const item_text early = item_texts.store("early");
    symbols.insert(SYMBOL_LABEL, "early", "RA_early", nullptr);
    // The miss for later, taken twice here, must not stick: once later is inserted below, the same
    // text has to find it.
    EXPECT_EQ(nullptr, find_symbol(later));
    const symbol_entry* found = find_symbol(early);
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(found, find_symbol(early));
    EXPECT_EQ(nullptr, find_symbol(later));
    symbols.insert(SYMBOL_EQUATE, "later", "5", nullptr);
    const symbol_entry* defined = find_symbol(later);
    ASSERT_NE(nullptr, defined);
    EXPECT_EQ("5", defined->value);
    EXPECT_EQ(found, find_symbol(early));
    // Another table does not answer from what this one remembered.
    symbol_table other;
    other.insert(SYMBOL_LABEL, "elsewhere", "RA_elsewhere", nullptr);
    EXPECT_EQ(nullptr, other.lookup(early));
    EXPECT_NE(nullptr, other.lookup(item_texts.store("elsewhere")));
}

}  // namespace
}  // namespace zedmorph
