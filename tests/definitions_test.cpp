// Labels, equates, the system-call names and the "marker" rule, through the
// parser: the listing shows the items, `symbols` what was defined.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/jump_target.h"
#include "core/item_list.h"
#include "support/dialect.h"
#include "support/harness.h"
#include "symbols/definitions.h"
#include "symbols/symbol_table.h"
#include "support/fresh_run.h"

namespace zedmorph {
namespace {

using test::listing;
using test::listing_of;

using Definitions = test::fresh_run;

// One expected table entry: the name must be found, with this kind and exactly this value text.
struct symbol_expectation {
    const char* name;
    int kind;
    const char* value;
};

// ASSERT_NE returns from this helper only, so a missing name skips the rest of the list but not
// the rest of the test.
void expect_symbols(const std::vector<symbol_expectation>& expected) {
    for (const symbol_expectation& e : expected) {
        const symbol_entry* entry = find_symbol(e.name);
        ASSERT_NE(nullptr, entry) << e.name;
        EXPECT_EQ(e.kind, entry->kind) << e.name;
        EXPECT_EQ(e.value, entry->value) << e.name;
    }
}

// By default the upper-case system-call names map to ti85lib2 entries, and the lower-case spelling
// is not defined.
TEST_F(Definitions, SystemCallNamesFollowTurbo) {
    listing_of(" nop\n");
    expect_symbols({{"TX_CHARPUT", SYMBOL_SYSTEM_CALL, "ti85lib2@0004"},
                    {"CLEARLCD", SYMBOL_SYSTEM_CALL, "ti85lib2@0002"},
                    {"UNPACK_HL+2", SYMBOL_SYSTEM_CALL, "ti85lib2@0015"}});
    EXPECT_EQ(nullptr, find_symbol("tx_charput"));
    // With the turbo option, the same names map to ti85lib3.
    listing_of(" nop\n", {"turbo"});
    expect_symbols({{"TX_CHARPUT", SYMBOL_SYSTEM_CALL, "ti85lib3@0004"},
                    {"OTH_CLEAR", SYMBOL_SYSTEM_CALL, "ti85lib3@0014"}});
}

// The shell header's other calls follow the seventeen, from entry 0016 on,
// and win over the header's own equates of their ROM_CALL indices.
TEST_F(Definitions, ShellHeaderCallsAreSystemCalls) {
    // BUSY_ON is equated first, yet its entry is still the system call at 001B.
    listing_of("BUSY_ON = $0D\n nop\n");
    expect_symbols({{"TR_CHARPUT", SYMBOL_SYSTEM_CALL, "ti85lib2@0016"},
                    {"D_LT_STR", SYMBOL_SYSTEM_CALL, "ti85lib2@0017"},
                    {"GET_T_CUR", SYMBOL_SYSTEM_CALL, "ti85lib2@0018"},
                    {"SCROLL_UP", SYMBOL_SYSTEM_CALL, "ti85lib2@0019"},
                    {"CLEARTEXT", SYMBOL_SYSTEM_CALL, "ti85lib2@001A"},
                    {"BUSY_ON", SYMBOL_SYSTEM_CALL, "ti85lib2@001B"},
                    {"BUSY_OFF", SYMBOL_SYSTEM_CALL, "ti85lib2@001C"},
                    {"STORE_KEY", SYMBOL_SYSTEM_CALL, "ti85lib2@001D"}});
    listing_of(" nop\n", {"turbo"});
    expect_symbols({{"STORE_KEY", SYMBOL_SYSTEM_CALL, "ti85lib3@001D"}});
}

TEST_F(Definitions, LabelsAreListedEachTimeAndDefinedOnce) {
    // Every label line is listed, including the bare CLEARLCD line, but CLEARLCD keeps its
    // system-call definition.
    EXPECT_EQ(listing({"   Line:loop:", "  Label:loop", "   Line:loop: nop", "  Label:loop",
                     "Instruc: nop - Arg1  - Arg2 ", "   Line:CLEARLCD", "  Label:CLEARLCD"}),
              listing_of("loop:\nloop: nop\nCLEARLCD\n"));
    expect_symbols({{"loop", SYMBOL_LABEL, "RA_loop"},
                    {"CLEARLCD", SYMBOL_SYSTEM_CALL, "ti85lib2@0002"}});
    // The first definition wins: loop's entry points at the head of the list, not at the second
    // loop label.
    EXPECT_EQ(item_list.head, find_symbol("loop")->item);
}

TEST_F(Definitions, DefineLabelDropsOneColon) {
    // Only one of the two trailing colons is removed, so the label is named "twice:".
    define_label("twice::");
    EXPECT_EQ("twice:", item_list.tail->text);
    expect_symbols({{"twice:", SYMBOL_LABEL, "RA_twice:"}});
}

TEST_F(Definitions, Equates) {
    // An equate with nothing after = makes no symbol. The value keeps its text after =, leading
    // blank included. The table keeps x's first value even though the second equate is listed.
    EXPECT_EQ(listing({"   Line:x = 5", "  Equate:Symbol x - Value  5", "   Line:y =5",
                     "  Equate:Symbol y - Value 5", "   Line:z =", "   Line:start: = 5",
                     "  Equate:Symbol start: - Value  5", "   Line:x = 6",
                     "  Equate:Symbol x - Value  6"}),
              listing_of("x = 5\ny =5\nz =\nstart: = 5\nx = 6\n"));
    expect_symbols({{"x", SYMBOL_EQUATE, " 5"}, {"y", SYMBOL_EQUATE, "5"},
                    {"start:", SYMBOL_EQUATE, " 5"}});
    EXPECT_EQ(nullptr, find_symbol("z"));
}

TEST_F(Definitions, LocationRelativeEquatesGetALabel) {
    // A value beginning with * or $ followed by nothing, a blank or an operator names the current
    // location. A __pcrl_n label is placed there, and the equate refers to it with blanks dropped.
    // $10 stays a hex number.
    EXPECT_EQ(listing({"   Line:x =*+3", "  Label:__pcrl_0", "  Equate:Symbol x - Value __pcrl_0+3",
                     "   Line:a = $+1", "  Label:__pcrl_1", "  Equate:Symbol a - Value __pcrl_1+1",
                     "   Line:b = $ ", "  Label:__pcrl_2", "  Equate:Symbol b - Value __pcrl_2",
                     "   Line:c =*", "  Label:__pcrl_3", "  Equate:Symbol c - Value __pcrl_3",
                     "   Line:d = $-2 + 1", "  Label:__pcrl_4", "  Equate:Symbol d - Value __pcrl_4-2+1",
                     "   Line:e = *+3", "  Label:__pcrl_5", "  Equate:Symbol e - Value __pcrl_5+3",
                     "   Line:f = $10", "  Equate:Symbol f - Value  $10"}),
              listing_of("x =*+3\na = $+1\nb = $ \nc =*\nd = $-2 + 1\ne = *+3\nf = $10\n"));
    expect_symbols({{"__pcrl_0", SYMBOL_LABEL, "RA___pcrl_0"},
                    {"x", SYMBOL_EQUATE, "__pcrl_0+3"},
                    {"a", SYMBOL_EQUATE, "__pcrl_1+1"},
                    {"b", SYMBOL_EQUATE, "__pcrl_2"},
                    {"f", SYMBOL_EQUATE, " $10"}});
    // Six location-relative equates were seen, so the counter stands at 6 for the next generated
    // name.
    EXPECT_EQ(6, pcrl_label_counter);
}

TEST_F(Definitions, LocationWrittenWithBlanksIsLocationRelative) {
    // $ followed by a blank and then a digit is not location-relative, so g's value is kept as
    // written.
    EXPECT_EQ(listing({"   Line:cnt = $ + 1", "  Label:__pcrl_0", "  Equate:Symbol cnt - Value __pcrl_0+1",
                     "   Line:top = * - 2", "  Label:__pcrl_1", "  Equate:Symbol top - Value __pcrl_1-2",
                     "   Line:g = $ 10", "  Equate:Symbol g - Value  $ 10"}),
              listing_of("cnt = $ + 1\ntop = * - 2\ng = $ 10\n"));
}

TEST_F(Definitions, MarkerRuleWithZkart3dhack) {
    // With zkart3dhack, the marker label becomes marker2 and marker is equated to marker2+1, yet
    // marker's entry kind stays a label.
    EXPECT_EQ(listing({"   Line:marker: ld a,0", "  Label:marker2", "  Equate:Symbol marker - Value marker2+1",
                     "Instruc: ld - Arg1 a - Arg2 0"}),
              listing_of("marker: ld a,0\n", {"zkart3dhack"}));
    expect_symbols({{"marker2", SYMBOL_LABEL, "RA_marker2"}, {"marker", SYMBOL_LABEL, "marker2+1"}});
    // The entry refers to the label that took the removed item's place.
    const source_item* marker2 = item_list.head;
    EXPECT_EQ(marker2, find_symbol("marker")->item);
    EXPECT_EQ(marker2, find_symbol("marker2")->item);

    // An equate spelled MARKER becomes the same marker2+1 equate under the lower-case name. It
    // makes no MARKER entry, and marker has no item.
    EXPECT_EQ(listing({"   Line:MARKER = 7", "  Label:marker2", "  Equate:Symbol marker - Value marker2+1"}),
              listing_of("MARKER = 7\n", {"zkart3dhack"}));
    expect_symbols({{"marker", SYMBOL_EQUATE, "marker2+1"}});
    EXPECT_EQ(nullptr, find_symbol("marker")->item);
    EXPECT_EQ(nullptr, find_symbol("MARKER"));

    // Without the option, the marker label is kept as it is.
    EXPECT_EQ(listing({"   Line:marker: ld a,0", "  Label:marker", "Instruc: ld - Arg1 a - Arg2 0"}),
              listing_of("marker: ld a,0\n"));
    expect_symbols({{"marker", SYMBOL_LABEL, "RA_marker"}});
}

// A jump's or call's target is interned when the instruction is read, so
// that a label defined after the jump is found by the id its target's text
// keeps; the table's ids do not change as names are defined.
TEST_F(Definitions, JumpTargetsAreFoundByTheIdsTheyTookWhenRead) {
    // Four transfers: a forward jp, a conditional jr, a call of a system call, and a jp to a name
    // never defined.
    listing_of(" jp later\n jr nz,later\n call CLEARLCD\n jp nowhere\nlater:\n");
    std::vector<const source_item*> jumps;
    const source_item* label = nullptr;
    for (const source_item* item = item_list.head; item; item = item->next) {
        if (item->kind == ITEM_LABEL) label = item;
        if (item->kind == ITEM_INSTRUCTION) jumps.push_back(item);
    }
    ASSERT_EQ(4u, jumps.size());
    ASSERT_NE(nullptr, label);
    const symbol_entry* later = find_symbol("later");
    ASSERT_NE(nullptr, later);
    const std::uint32_t later_id = later->id;
    // Both jumps to `later` resolve to the label item, though it was defined after them.
    EXPECT_EQ(later, transfer_target_entry(*jumps[0]));
    EXPECT_EQ(label, targets_label(*jumps[0]));
    EXPECT_EQ(label, targets_label(*jumps[1]));
    EXPECT_FALSE(targets_system_call(*jumps[0]));
    EXPECT_TRUE(targets_system_call(*jumps[2]));
    EXPECT_EQ(nullptr, transfer_target_entry(*jumps[3]));
    // "nowhere" was met, not defined; defining it now is seen at once.
    const symbol_entry* defined = symbols.insert(SYMBOL_LABEL, "nowhere", "RA_nowhere", nullptr);
    EXPECT_EQ(defined, transfer_target_entry(*jumps[3]));
    // Interning a name that already has an id returns that id unchanged.
    EXPECT_EQ(later_id, symbols.intern("later"));
}

}  // namespace
}  // namespace zedmorph
