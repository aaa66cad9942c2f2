/*
 * Fills an item's decoded fields from its text, either for an item already read or for one
 * appended here.
 */
#include "z80/instruction.h"

#include "z80/conditions.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {

void decode_instruction(source_item& item) {
    item.mnemonic = find_mnemonic(item.text);
    // Only the first operand can hold a condition; any text that names none gives CONDITION_NONE.
    item.condition = find_condition(item.operand1);
    item.shape1 = decode_operand(item.operand1);
    item.shape2 = decode_operand(item.operand2);
}

source_item* append_instruction(std::string_view mnemonic, std::string_view operand1,
                                std::string_view operand2) {
    source_item* item = item_append(ITEM_INSTRUCTION, mnemonic, operand1, operand2);
    decode_instruction(*item);
    return item;
}

}  // namespace zedmorph
