// An instruction item decoded once, where it is made: its mnemonic, its
// condition and the shapes of its operands go on the item, and every later
// stage reads them there.
#pragma once

#include <string_view>

#include "core/item_list.h"

namespace zedmorph {

// Fills the decoded fields from the item's text and operands.
void decode_instruction(source_item& item);

// Appends an instruction item to item_list, decoded.
source_item* append_instruction(std::string_view mnemonic, std::string_view operand1 = {},
                                std::string_view operand2 = {});

}  // namespace zedmorph
