#include "analysis/operand_shape.h"

namespace zedmorph {

namespace {

// Longer than every register name, and with nothing that the classifier
// removes, cuts or looks inside: such an operand can only be a value. These
// are the numbers and labels that would otherwise fill the table.
bool is_plain_value(std::string_view operand) {
    if (operand.size() <= 3) return false;
    for (char c : operand) {
        if (c == ' ' || c == '\t' || c == '&' || c == '(' || c == ')') return false;
    }
    return true;
}

}  // namespace

operand_shape operand_shapes::of(std::string_view operand) {
    if (operand.empty()) return {};
    if (is_plain_value(operand)) return {OPERAND_VALUE, -1, PART_NONE};
    auto found = known_.find(operand);
    if (found != known_.end()) return found->second;
    operand_info info = classify_operand(operand);
    operand_shape shape{info.kind, info.reg, info.part};
    known_.emplace(std::string(operand), shape);
    return shape;
}

}  // namespace zedmorph
