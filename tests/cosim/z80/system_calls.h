// How a Z80 program reaches the calculator's routines, and where the harness
// catches each way in.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ti85_model.h"

namespace cosim {

struct system_call {
    std::string_view name;
    enum ti85_call call;  // "enum": the model has a function of the same name
    int rom_call_index;     // the byte after `call $8C09`, -1 when it has none
    std::uint16_t address;  // where a direct call lands
};

const system_call* find_system_call(std::string_view name);
const system_call* system_call_at(std::uint16_t address);

// Every routine by name; the rewrite predefines the names a source uses
// without defining them. Every call of the runtime's list is here once (a
// test checks it).
std::span<const system_call> system_calls();

// The shell's fixed entry points: ROM_CALL, and the call and jump macros
// whose target word follows the call.
inline constexpr std::uint16_t rom_call_entry = 0x8C09;

enum class shell_condition { always, z, nz, c, nc };
struct shell_entry {
    std::string_view macro;  // CALL_, CALL_Z, ..., JUMP_NC
    std::uint16_t address;
    shell_condition condition;
    bool is_call;
};
const shell_entry* find_shell_macro(std::string_view macro);
const shell_entry* shell_entry_at(std::uint16_t address);

// The return address pushed below a program's first instruction: returning
// there ends the program as a return to the shell does.
inline constexpr std::uint16_t return_to_shell = 0x0000;

}  // namespace cosim
