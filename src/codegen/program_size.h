// How many bytes the 68000 program takes at least, counted from the lines
// the writer emits, against the memory block that the runtime keeps for it.
#pragma once

#include <cstdint>
#include <string_view>

namespace zedmorph {

// The program's 68000 code and data lie in the Z80 RAM from $9000 to $EFFF.
inline constexpr std::uint64_t program_block_bytes = 0x6000;

// Adds what the emitted lines (default form, whole lines) take at least:
// every instruction or macro line two bytes, data its bytes.
void count_program_bytes(std::string_view lines);

// The count so far; cleared by the run reset.
std::uint64_t program_bytes_at_least();

void reset_program_size();

// The program written cannot fit in the memory block.
inline bool program_too_large() { return program_bytes_at_least() > program_block_bytes; }

}  // namespace zedmorph
