#include "symbols/transfer_targets.h"

#include <string>

#include "z80/effects.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

// A return's operand is its condition, and other instructions go on.
bool names_target(const instruction_effect& effect) {
    return effect.transfer != TRANSFER_NONE && effect.transfer != TRANSFER_RETURN &&
           effect.transfer != TRANSFER_INTERRUPT_RETURN;
}

const item_text& target_operand(const source_item& item, bool conditional) {
    return conditional ? item.operand2 : item.operand1;
}

const operand_shape& target_shape(const source_item& item, bool conditional) {
    return conditional ? item.shape2 : item.shape1;
}

}  // namespace

void intern_transfer_target(source_item& item) {
    const instruction_effect effect = effect_of(item);
    if (!names_target(effect)) return;
    const item_text& operand = target_operand(item, effect.conditional);
    const std::string name = jump_target_text(operand, target_shape(item, effect.conditional));
    if (name.empty()) return;
    // An operand that is the name as it stands remembers it too, for the
    // passes that meet the text rather than the item.
    item.symbol = (name == operand.view() ? symbols.intern(operand) : symbols.intern(name)) + 1;
}

const symbol_entry* transfer_target_entry(const source_item& item) {
    if (item.symbol != 0) return symbols.entry(item.symbol - 1);
    const bool conditional = effect_of(item).conditional;
    const item_text& operand = target_operand(item, conditional);
    const std::string name = jump_target_text(operand, target_shape(item, conditional));
    // Most operands are the target's name as it stands, which the table
    // remembers once found.
    return name == operand.view() ? find_symbol(operand) : find_symbol(name);
}

}  // namespace zedmorph
