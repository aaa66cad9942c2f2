#include "analysis/closed_labels.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "analysis/jump_target.h"
#include "parser/name_scan.h"
#include "symbols/symbol_table.h"
#include "z80/effects.h"
#include "z80/mnemonic.h"

namespace zedmorph {

namespace {

// A jump, call or djnz: the instructions that name a label to go to.
bool goes_to_target(const source_item& item) {
    const mnemonic_id m = item.mnemonic;
    return m == MNEMONIC_JP || m == MNEMONIC_JR || m == MNEMONIC_CALL || m == MNEMONIC_DJNZ;
}

// The state beside the labels still taken for closed (closed_label set).
struct closed_label_scan {
    std::unordered_set<const source_item*> jumped_to;
    bool jumps_by_location = false;  // jr $+3 may land on any label

    // Any label named in the text may be reached from somewhere unseen: its
    // address may be jumped to, pushed as a return or patched.
    // The reading of the program interned each name: a text that is one
    // name, or holds one, keeps its id.
    void open_named(item_text text) {
        std::uint32_t id = 0;
        if (symbols.sole_name_id(text, id)) {
            open_label(id);
            return;
        }
        for_each_name(text, [&](std::size_t start, std::size_t length) {
            const bool found = length == text.size()
                                   ? symbols.defined_id(text, id)
                                   : symbols.defined_id(text.substr(start, length), id);
            if (found) open_label(id);
        });
    }

    static void open_label(std::uint32_t id) {
        source_item* label = symbols.item_of(id);
        if (symbols.kind_of(id) == SYMBOL_LABEL && label) label->closed_label = false;
    }

    void visit(const source_item& item) {
        switch (item.kind) {
        case ITEM_DB_VALUE: case ITEM_DW_VALUE:
            open_named(item.text);
            return;
        case ITEM_EQUATE:
            open_named(item.operand1);
            return;
        case ITEM_INSTRUCTION:
            break;
        default:
            return;
        }
        if (goes_to_target(item)) {
            const bool conditional = effect_of(item).conditional;
            const item_text target = transfer_target(item, conditional);
            if (const source_item* label = targets_label(item)) {
                jumped_to.insert(label);
                open_named(conditional ? item.operand1 : item.operand2);
                return;
            }
            if (target.find('$') != std::string::npos) jumps_by_location = true;
        }
        open_named(item.operand1);
        open_named(item.operand2);
    }
};

}  // namespace

namespace {

void open_every_label() {
    for (source_item* item = item_list.head; item; item = item->next) item->closed_label = false;
}

}  // namespace

void find_closed_labels() {
    open_every_label();
    closed_label_scan scan;
    bool seen_instruction = false;
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->kind == ITEM_INSTRUCTION) {
            seen_instruction = true;
            if (item->operand_patched && goes_to_target(*item)) {
                open_every_label();
                return;
            }
        }
        // A label before the first instruction is where the program starts.
        if (item->kind == ITEM_LABEL && seen_instruction && is_plain_name(item->text)) {
            item->closed_label = true;
        }
    }
    for (const source_item* item = item_list.head; item; item = item->next) scan.visit(*item);
    if (scan.jumps_by_location) {
        open_every_label();
        return;
    }
    // A label no jump names is entered only by falling into it, if at all:
    // nothing is gained by carrying findings across it.
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->closed_label && !scan.jumped_to.contains(item)) item->closed_label = false;
    }
}

}  // namespace zedmorph
