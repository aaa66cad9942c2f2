// The short cuts taken for speed must give exactly what the general code
// gives: emit's own formatting of %s and %d, the inline case-insensitive
// equality with its C-string ending, and the open-addressed symbol index
// across many growths.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "core/nocase.h"
#include "core/output.h"
#include "symbols/symbol_table.h"

namespace zedmorph {
namespace {

// What a sequence of emit calls writes into the output file.
template <class Emits>
std::string emitted(Emits emits) {
    std::FILE* saved = output_file;
    output_file = std::tmpfile();
    emits();
    std::string text;
    std::rewind(output_file);
    for (int c; (c = std::fgetc(output_file)) != EOF;) text += static_cast<char>(c);
    std::fclose(output_file);
    output_file = saved;
    return text;
}

TEST(FastPaths, EmitFormatsStringsAndIntegersAsPrintf) {
    EXPECT_EQ("        move.b  d7,d2\n", emitted([] { emit("        move.b  d%d,d%d\n", 7, 2); }));
    EXPECT_EQ("x-2147483648y0z2147483647\n",
              emitted([] { emit("x%dy%dz%d\n", INT_MIN, 0, INT_MAX); }));
    EXPECT_EQ("        __LABEL loop\n100%\n",
              emitted([] { emit("        __LABEL %s\n%d%%\n", "loop", 100); }));
    EXPECT_EQ("", emitted([] { emit("%s", ""); }));
    EXPECT_EQ("plain\n", emitted([] { emit("plain\n"); }));
}

TEST(FastPaths, EmitLeavesOtherConversionsToPrintf) {
    EXPECT_EQ("[  7|ab  |ff]\n", emitted([] { emit("[%3d|%-4s|%x]\n", 7, "ab", 255u); }));
    EXPECT_EQ("a=5 b=-1\n", emitted([] { emit("a=%s b=%ld\n", "5", -1L); }));
}

TEST(FastPaths, EqualsNocaseAgreesWithTheComparison) {
    struct { std::string a; std::string b; bool equal; } cases[] = {
        {"LD", "ld", true}, {"ld", "ldi", false}, {"ldi", "ld", false},
        {"", "", true},     {"[", "{", false},    {"Ix", "iX", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.equal, equals_nocase(c.a, c.b)) << c.a << "|" << c.b;
        EXPECT_EQ(c.equal, strcmp_nocase(c.a, c.b) == 0) << c.a << "|" << c.b;
    }
}

TEST(FastPaths, SymbolEntriesStayPutAsTheTableGrows) {
    symbol_table table;
    symbol_entry* first = table.insert(SYMBOL_LABEL, "l0", "RA_l0", nullptr);
    for (int i = 1; i < 5000; ++i) {
        const std::string name = "l" + std::to_string(i);
        table.insert(SYMBOL_LABEL, name, "RA_" + name, nullptr);
    }
    EXPECT_EQ(first, table.lookup("l0"));
    for (int i = 0; i < 5000; i += 499) {
        const std::string name = "l" + std::to_string(i);
        const symbol_entry* entry = table.lookup(name);
        ASSERT_NE(nullptr, entry) << name;
        EXPECT_EQ(name, entry->name);
        EXPECT_EQ("RA_" + name, entry->value);
    }
    EXPECT_EQ(nullptr, table.lookup("l5000"));
    EXPECT_EQ(nullptr, table.lookup("L1"));
    // The same name again replaces the fields of the one entry.
    EXPECT_EQ(first, table.insert(SYMBOL_EQUATE, "l0", "5", nullptr));
    EXPECT_EQ(SYMBOL_EQUATE, table.lookup("l0")->kind);
    EXPECT_EQ("5", table.lookup("l0")->value);
    table.clear();
    EXPECT_EQ(nullptr, table.lookup("l0"));
}

}  // namespace
}  // namespace zedmorph
