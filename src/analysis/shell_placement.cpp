#include "analysis/shell_placement.h"

#include <string_view>

#include "core/item_list.h"
#include "core/nocase.h"
#include "core/options.h"
#include "core/program_placement.h"
#include "expr/z80_atoms.h"

namespace zedmorph {

namespace {

// The shell header's name for the word; a program reads it by name.
constexpr std::string_view load_address_name = "PROGRAM_ADDR";

bool same_name(std::string_view a, std::string_view b) {
    return options.nocase ? strcmp_nocase(a, b) == 0 : a == b;
}

// Whether the operand names PROGRAM_ADDR as a whole word.
bool mentions_load_address(std::string_view operand) {
    const std::size_t length = load_address_name.size();
    for (std::size_t at = 0; at + length <= operand.size(); ++at) {
        if (at > 0 && is_name_char(operand[at - 1])) continue;
        if (at + length < operand.size() && is_name_char(operand[at + length])) continue;
        if (same_name(operand.substr(at, length), load_address_name)) return true;
    }
    return false;
}

}  // namespace

void place_program() {
    program_placement = shell_placement{};
    for (const source_item* item = item_list.head; item; item = item->next) {
        if (item->kind != ITEM_INSTRUCTION) continue;
        if (mentions_load_address(item->operand1) || mentions_load_address(item->operand2)) {
            program_placement.shell_program = true;
            break;
        }
    }
    if (!program_origin_text.empty()) program_placement.origin = program_origin_text;
    // A padding byte that the alignment put ahead of everything (an odd
    // title before the first instruction) stands before the program's first
    // byte, which must keep the origin's value.
    if (item_list.head && item_list.head->kind == ITEM_DB_VALUE) {
        program_placement.origin = "(" + program_placement.origin + ")-1";
    }
}

}  // namespace zedmorph
