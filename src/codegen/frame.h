// The pieces every instruction family shares: the flag save, the address line
// before an indirect use of a pair, and the byte moves between the low byte
// and bits 8-15 of the data registers.
#pragma once

#include <string>
#include <string_view>

#include "core/item_list.h"

namespace zedmorph {

// "move.w sr,(a0)" when a later instruction may read the flags just made.
void emit_flag_save(const source_item& item);

// The saved carry, bit 0 of the flag word, shifted out into X and C, for
// the instructions that read the carry through X.
void emit_saved_carry_into_extend();

// __ADDR for pair register `reg`, commented out when the address register
// already holds the pair's address.
void emit_address_line(const source_item& item, int reg);

// A source operand reading byte `part` of d`reg`: "d7" for a low byte; for a
// high byte the register's word goes to the scratch cell first and the
// operand is "(a1)".
std::string byte_source_text(int reg, int part);

// Copies the low byte of d`src` into the low byte (high 0) or bits 8-15
// (high nonzero) of d`dst`.
void move_byte_to_reg(int src, int dst, int high);

// Loads the byte named by `source` into byte `part` of d`dst`.
void load_byte_to_reg(std::string_view source, int dst, int part);

}  // namespace zedmorph
