// The kind, register and byte part of operands, as classify_operand gives
// them, for passes that look at every operand of a program: each distinct
// operand text is classified once.
#pragma once

#include <string>
#include <string_view>

#include "z80/operand.h"
#include "core/text_map.h"

namespace zedmorph {

struct operand_shape {
    operand_kind kind = OPERAND_NONE;
    int reg = -1;
    int part = PART_NONE;
};

// Lives for one pass, so that every run starts from nothing.
class operand_shapes {
public:
    operand_shape of(std::string_view operand);

private:
    text_map<operand_shape> known_;
};

}  // namespace zedmorph
