// The table of source lines: texts and origins as recorded, and the count of
// lines each item takes, which places the lines among the items.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "core/item_list.h"
#include "core/source_lines.h"
#include "support/fresh_run.h"

namespace zedmorph {
namespace {

using namespace std::string_view_literals;
using SourceLines = test::fresh_run;

TEST_F(SourceLines, KeepTextsAndOriginsAcrossFiles) {
    const std::string long_line(100000, 'x');
    struct row {
        std::string_view text;
        source_origin origin;
    };
    // An include file read from line 2 of file 0, then file 0 again.
    const row rows[] = {
        {"start:", {0, 1}},    {" #include \"a.h\"", {0, 2}}, {"", {1, 1}},
        {" ret", {1, 2}},      {long_line, {1, 3}},           {" ret", {0, 3}},
        {"", {0, 4}},          {" ret", {0, 6}},
    };
    for (const row& r : rows) source_lines.append(r.text, r.origin);
    ASSERT_EQ(std::size(rows), source_lines.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const source_line line = source_lines[i];
        EXPECT_EQ(rows[i].text, line.text) << i;
        EXPECT_EQ(rows[i].origin.file, line.origin.file) << i;
        EXPECT_EQ(rows[i].origin.line, line.origin.line) << i;
    }
}

TEST_F(SourceLines, ATextEndsAtItsFirstNul) {
    source_lines.append("ld a,1\0junk"sv, {0, 1});
    EXPECT_STREQ("ld a,1", source_lines[0].text);
}

TEST_F(SourceLines, TheRunResetDropsThem) {
    source_lines.append(" nop", {0, 1});
    item_list.clear();
    EXPECT_EQ(0u, source_lines.size());
}

// An appended item follows every line read so far; one put in between takes
// the count of the item before it (none: no line), so that the lines between
// the two follow it.
TEST_F(SourceLines, ItemsCountTheLinesBeforeThem) {
    source_lines.append("first:", {0, 1});
    source_item* first = item_append(ITEM_LABEL, "first");
    source_lines.append(" db 1", {0, 2});
    source_lines.append(" nop", {0, 3});
    source_item* nop = item_append(ITEM_INSTRUCTION, "nop");
    source_item* between = item_insert(ITEM_DB_VALUE, "32", "", "", first, nop);
    source_item* head = item_insert(ITEM_DB_VALUE, "32", "", "", nullptr, first);
    EXPECT_EQ(1u, first->lines_before);
    EXPECT_EQ(3u, nop->lines_before);
    EXPECT_EQ(1u, between->lines_before);
    EXPECT_EQ(0u, head->lines_before);

    std::string order;
    source_line_cursor lines;
    const auto line = [&order](const source_line& l) { order += std::string("'") + l.text + "|"; };
    for (const source_item* item = item_list.head; item; item = item->next) {
        lines.up_to(item->lines_before, line);
        order += item->text + "|";
    }
    source_lines.append(" end", {0, 4});
    lines.rest(line);
    EXPECT_EQ("32|'first:|first|32|' db 1|' nop|nop|' end|", order);
}

}  // namespace
}  // namespace zedmorph
