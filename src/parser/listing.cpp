/*
 * Writes the debug listing by walking item_list from its head. Before each item, the cursor is
 * handed the item's lines_before so the source lines that precede it are printed first, then the
 * item gets one line in its kind's format. Source lines left after the last item are printed at
 * the end.
 */
#include "parser/listing.h"

#include "core/item_list.h"
#include "core/output.h"
#include "core/source_lines.h"

namespace zedmorph {

namespace {

void write_listing_line(const source_item& item) {
    switch (item.kind) {
    case ITEM_LABEL:
        emit("  Label:%s\n", item.text.c_str());
        return;
    case ITEM_COMMENT:
        emit("Comment:%s\n", item.text.c_str());
        return;
    case ITEM_INSTRUCTION:
        emit("Instruc: %s - Arg1 %s - Arg2 %s\n", item.text.c_str(), item.operand1.c_str(),
             item.operand2.c_str());
        return;
    case ITEM_DB_VALUE:
        emit("     db: %s\n", item.text.c_str());
        return;
    case ITEM_DB_STRING:
        emit("     db: \"%s\"\n", item.text.c_str());
        return;
    case ITEM_DW_VALUE:
        emit("     dw: %s\n", item.text.c_str());
        return;
    case ITEM_EQUATE:
        emit("  Equate:Symbol %s - Value %s\n", item.text.c_str(), item.operand1.c_str());
        return;
    }
    // An item kind the switch does not name reaches this line, which writes no line feed.
    emit("?????");
}

}  // namespace

void write_parser_listing() {
    emit("Begin parser debugging output:\n");
    const auto write_line = [](const source_line& line) { emit("   Line:%s\n", line.text); };
    source_line_cursor lines;
    for (const source_item* item = item_list.head; item; item = item->next) {
        // Items are written in list order, so the cursor is only ever moved forward.
        lines.up_to(item->lines_before, write_line);
        write_listing_line(*item);
    }
    lines.rest(write_line);
}

}  // namespace zedmorph
