// How many bytes the 68000 program takes at least, counted as the writer
// writes it, against the memory block that the runtime keeps for it.
#pragma once

#include <cstdint>
#include <string_view>

namespace zedmorph {

// The program's 68000 code and data lie in the Z80 RAM from $9000 to $EFFF.
inline constexpr std::uint64_t program_block_bytes = 0x6000;

// Adds statements written (instructions and macro calls): each takes one
// 68000 word at least.
void count_statements(std::uint64_t statements);

// Adds bytes of data.
void count_data_bytes(std::uint64_t bytes);

// The bytes of the data line "dc.b value": a value in double quotes is a
// string of its characters, any other one byte.
std::uint64_t data_value_bytes(std::string_view value);

// The count so far; cleared by the run reset.
std::uint64_t program_bytes_at_least();

void reset_program_size();

// The program written cannot fit in the memory block.
inline bool program_too_large() { return program_bytes_at_least() > program_block_bytes; }

}  // namespace zedmorph
