// The kind, register and byte part of operands, as classify_operand gives
// them, for passes that look at every operand of a program: each distinct
// operand text is classified once.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "codegen/operand.h"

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
    struct text_hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, operand_shape, text_hash, std::equal_to<>> known_;
};

}  // namespace zedmorph
