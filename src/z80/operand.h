// What an operand string is on the 68000 side: a byte register, a pair, an
// indirect reference through a pair, a memory address, a value or nothing,
// and where the register lives. Every stage classifies through here so that
// they all agree on every operand.
//
// Register convention of the generated code: A in the low byte of d7; BC, DE,
// HL, IX, IY in d2..d6 with their first register in bits 8-15; a2..a6 hold
// the pairs' 68000 addresses; the flag word is at (a0); a1 points at a
// scratch word; d0 and d1 are scratch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/item_list.h"

namespace zedmorph {

// Nothing is zero, so that an operand_shape that no instruction filled in
// reads as no operand.
enum operand_kind : std::uint8_t {
    OPERAND_NONE = 0,
    OPERAND_REG16 = 1,
    OPERAND_INDIRECT = 2,  // (bc) .. (iy), (ix+d), (iy-d)
    OPERAND_REG8 = 3,
    OPERAND_MEMORY = 4,    // anything else wholly in one pair of parentheses
    OPERAND_VALUE = 5,
    OPERAND_AF = 6,
    OPERAND_SP = 8,
};

enum byte_part : std::int8_t { PART_NONE = -1, PART_LOW = 0, PART_HIGH = 1, PART_WORD = 2 };

struct register_record {
    const char* name;
    operand_kind kind;
    std::int8_t reg;
    byte_part part;
};

extern const register_record register_map[18];

struct operand_info {
    operand_kind kind = OPERAND_NONE;
    int reg = -1;   // data register; for OPERAND_INDIRECT also the address register
    int part = -1;  // byte_part
    // The displacement of an indirect operand, the expression inside a memory
    // operand, or the value itself; empty otherwise.
    std::string text;
    // Written as something no instruction takes: ampersands alone (&) or
    // before a register name (&a).
    bool malformed = false;
};

// Which register, byte part and kind an operand is, and whether it is
// malformed: what an instruction's item keeps of it when it is read.
operand_shape decode_operand(std::string_view operand);

// The text an operand of this shape carries (operand_info::text), taken
// from the operand as written.
std::string operand_text(const operand_shape& shape, std::string_view operand);

// The shape with its text, for a translator.
operand_info operand_of(const operand_shape& shape, std::string_view operand);

// Register names, condition names and the i and r registers: operand words
// that never name anything of the program.
bool is_register_or_condition(std::string_view word);

// The target a jump operand names: its text, or, where the operand spells a
// register (jr l), that name, which can only be a label there.
std::string jump_target_text(std::string_view operand, const operand_shape& shape);

// The shape and the text at once, from the text alone.
operand_info classify_operand(std::string_view operand);

// The source of an instruction of A that may name A as its first operand
// (sub a,8 and sub 8, adc a,(hl) and adc (hl)): the second operand where
// the first is A, as in the one-operand form.
const operand_info& accumulator_source(const operand_info& op1, const operand_info& op2);

// Removes every "&" at the start and every "&" right after a "(", in place.
void remove_ampersands(std::string& s);

}  // namespace zedmorph
