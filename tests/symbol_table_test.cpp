// The symbol table keeps each name once; the name an entry reports stays
// the spelling first written, through the table's growth.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/text_arena.h"
#include "symbols/symbol_table.h"

namespace zedmorph {
namespace {

std::string long_name(int i) { return "Routine_With_A_Long_Name_" + std::to_string(i); }

TEST(SymbolTable, NamesStayAsWrittenWhileTheTableGrows) {
    for (const bool fold : {false, true}) {
        symbol_table table;
        table.fold_case_of_names(fold);
        for (int i = 0; i < 3000; ++i) table.insert(SYMBOL_LABEL, long_name(i), "RA_x", nullptr);
        table.insert(SYMBOL_EQUATE, "Short", "1", nullptr);
        for (int i = 0; i < 3000; i += 299) {
            const symbol_entry* entry = table.lookup(long_name(i));
            ASSERT_NE(nullptr, entry) << i;
            EXPECT_EQ(long_name(i), entry->name);
            EXPECT_EQ(static_cast<std::uint32_t>(i), entry->id);
        }
        EXPECT_EQ("Short", table.lookup("Short")->name);
        const symbol_entry* any_case = table.lookup(fold ? "SHORT" : "Short");
        ASSERT_NE(nullptr, any_case) << fold;
        EXPECT_EQ("Short", any_case->name) << fold;
        // A later insertion replaces the fields but not the first spelling.
        table.insert(SYMBOL_EQUATE, fold ? "SHORT" : "Short", "2", nullptr);
        EXPECT_EQ("Short", table.lookup("Short")->name);
        EXPECT_EQ("2", table.lookup("Short")->value);
        EXPECT_EQ(nullptr, table.lookup(fold ? "Shorter" : "SHORT"));
        table.clear();
        EXPECT_EQ(nullptr, table.lookup("Short"));
    }
}

// A name met in a use before its definition has its id from then on; the
// record counts as defined, under the definition's spelling, only once the
// definition comes. A text that was interned remembers its id.
TEST(SymbolTable, ANameUsedBeforeItsDefinitionKeepsItsId) {
    for (const bool fold : {false, true}) {
        symbol_table table;
        table.fold_case_of_names(fold);
        const std::uint32_t system = table.insert(SYMBOL_SYSTEM_CALL, "CLEARLCD", "x", nullptr)->id;
        const item_text used = item_texts.store(fold ? "LATER" : "Later");
        const std::uint32_t id = table.intern(used);
        EXPECT_EQ(system + 1, id) << fold;
        EXPECT_EQ(id, table.intern(fold ? "later" : "Later")) << fold;
        EXPECT_EQ(nullptr, table.entry(id)) << fold;
        EXPECT_EQ(nullptr, table.lookup("Later")) << fold;
        EXPECT_EQ(nullptr, table.lookup(used)) << fold;
        const symbol_entry* defined = table.insert(SYMBOL_LABEL, "Later", "RA_Later", nullptr);
        EXPECT_EQ(id, defined->id) << fold;
        EXPECT_EQ(defined, table.entry(id)) << fold;
        EXPECT_EQ(defined, table.lookup(used)) << fold;
        EXPECT_EQ("Later", defined->name) << fold;
        EXPECT_EQ(id + 1, table.intern("Other")) << fold;
        table.clear();
        EXPECT_EQ(nullptr, table.lookup(used)) << fold;
        EXPECT_EQ(0u, table.intern("Other")) << fold;
    }
}

// Definitions made soon, many at a time, are made before the table answers
// anything, in order: the first definition of a name stays, a name used
// before keeps its id, and ids follow the order names are met.
TEST(SymbolTable, DefinitionsMadeSoonAreMadeBeforeAnyAnswer) {
    for (const bool fold : {false, true}) {
        symbol_table table;
        table.fold_case_of_names(fold);
        const std::uint32_t used = table.intern("Used");
        std::vector<item_text> names;
        for (int i = 0; i < 200; ++i) names.push_back(item_texts.store(long_name(i)));
        for (int i = 0; i < 200; ++i) table.define_soon(SYMBOL_LABEL, names[i], "RA_" + long_name(i), nullptr);
        table.define_soon(SYMBOL_EQUATE, item_texts.store("Used"), "1", nullptr);
        table.define_soon(SYMBOL_EQUATE, item_texts.store(long_name(3)), "2", nullptr);
        EXPECT_EQ(SYMBOL_EQUATE, table.kind_of(used)) << fold;
        EXPECT_EQ("RA_" + long_name(3), table.lookup(long_name(3))->value) << fold;
        std::uint32_t id = 0;
        ASSERT_TRUE(table.defined_id(names[150], id)) << fold;
        EXPECT_EQ(used + 1 + 150, id) << fold;
        EXPECT_EQ(table.size(), used + 1 + 200) << fold;
        // Interned many at a time, texts remember their ids as one at a time.
        const std::vector<item_text> uses = {item_texts.store("Fresh"), names[7], item_texts.store("Fresh")};
        table.intern_all(uses);
        EXPECT_EQ(used + 1 + 200, table.intern("Fresh")) << fold;
        ASSERT_TRUE(table.defined_id(uses[1], id)) << fold;
        EXPECT_EQ(used + 1 + 7, id) << fold;
    }
}

}  // namespace
}  // namespace zedmorph
