// Assembles a TI-85 shell source for the Z80 with pasmo.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cosim {

struct z80_image {
    std::array<std::uint8_t, 0x10000> memory{};
    std::uint16_t start = 0;
    std::uint16_t program_addr = 0;  // the word at PROGRAM_ADDR: where a shell program was loaded
    std::string error;  // empty when the program assembled
};

// Empty when pasmo is on the PATH; otherwise a message naming its package.
std::string z80_side_missing();

z80_image assemble_for_z80(const std::string& source_path);

}  // namespace cosim
