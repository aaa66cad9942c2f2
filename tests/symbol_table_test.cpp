// The symbol table keeps each name once; the name an entry reports stays
// the spelling first written, through the table's growth.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace zedmorph
