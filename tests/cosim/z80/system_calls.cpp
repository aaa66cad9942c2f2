/*
 * Builds compile-time tables and looks entries up in them by name or address with linear scans.
 * The first table ties each runtime call to the name a source uses, its ROM_CALL index and the
 * address a direct call reaches; the second holds the shell's call and jump entry points. Names
 * come from the TI85_SYSTEM_CALLS list, so the table and the list cannot disagree on spelling. A
 * call whose listed name contains '+' gets an empty name and is found only by address.
 */
#include "system_calls.h"

#include <array>

namespace cosim {
namespace {

// Routines without a documented address get one of their own in ROM page 0,
// where nothing else runs: a call there is caught before it executes.
constexpr std::uint16_t private_entry(enum ti85_call call)
{
    // For example, call number 5 gets $3F05, so distinct call numbers give distinct addresses.
    return static_cast<std::uint16_t>(0x3F00 + call);
}

// The name a source uses for a call, from the runtime's one list of them.
// UNPACK_HL+2 is no name of its own: the same routine entered past its
// `ld a,10`, so a source writes it as an expression.
constexpr std::string_view call_name(enum ti85_call call)
{
// Expands to one test per listed call. The matching test returns the name, or "" for an expression
// such as UNPACK_HL+2.
#define TI85_CALL_NAME(name, call_id, entry) \
    if (call == CALL_##call_id) return std::string_view(name).find('+') == std::string_view::npos ? name : "";
    TI85_SYSTEM_CALLS(TI85_CALL_NAME)
#undef TI85_CALL_NAME
    return "";
}

constexpr system_call routine(enum ti85_call call, int rom_call_index, std::uint16_t address)
{
    return system_call{call_name(call), call, rom_call_index, address};
}

constexpr system_call private_routine(enum ti85_call call, int rom_call_index)
{
    return routine(call, rom_call_index, private_entry(call));
}

// Entries with index -1 have no ROM_CALL byte and are reached only by a call to their address.
// Entries built by routine use documented addresses, and the others get private ones.
constexpr std::array system_call_table{
    private_routine(CALL_TX_CHARPUT, 0x00),
    private_routine(CALL_D_LT_STR, 0x01),
    private_routine(CALL_M_CHARPUT, 0x02),
    private_routine(CALL_D_ZM_STR, 0x03),
    private_routine(CALL_D_LM_STR, 0x04),
    private_routine(CALL_GET_T_CUR, 0x05),
    private_routine(CALL_SCROLL_UP, 0x06),
    private_routine(CALL_TR_CHARPUT, 0x07),
    private_routine(CALL_CLEARLCD, 0x08),
    private_routine(CALL_D_HL_DECI, 0x09),
    private_routine(CALL_CLEARTEXT, 0x0A),
    private_routine(CALL_D_ZT_STR, 0x0B),
    private_routine(CALL_BUSY_OFF, 0x0C),
    private_routine(CALL_BUSY_ON, 0x0D),
    private_routine(CALL_FIND_PIXEL, 0x80),
    routine(CALL_LD_HL_MHL, -1, 0x0033),
    routine(CALL_CP_HL_DE, -1, 0x008E),
    routine(CALL_UNPACK_HL, -1, 0x009A),
    routine(CALL_UNPACK_HL_2, -1, 0x009C),
    routine(CALL_GET_KEY, -1, 0x01BE),
    routine(CALL_STORE_KEY, -1, 0x01B1),
    private_routine(CALL_OTH_PAUSE, -1),
    private_routine(CALL_OTH_EXIT, -1),
    private_routine(CALL_OTH_ARROW, -1),
    private_routine(CALL_OTH_CLEAR, -1),
};

// Each macro has a fixed entry and condition; is_call separates the CALL_ forms from the JUMP_
// forms.
constexpr std::array shell_entry_table{
    shell_entry{"CALL_", 0x8C0F, shell_condition::always, true},
    shell_entry{"CALL_Z", 0x8C0C, shell_condition::z, true},
    shell_entry{"CALL_NZ", 0x8C12, shell_condition::nz, true},
    shell_entry{"CALL_C", 0x8C18, shell_condition::c, true},
    shell_entry{"CALL_NC", 0x8C1E, shell_condition::nc, true},
    shell_entry{"JUMP_", 0x8C27, shell_condition::always, false},
    shell_entry{"JUMP_Z", 0x8C24, shell_condition::z, false},
    shell_entry{"JUMP_NZ", 0x8C2A, shell_condition::nz, false},
    shell_entry{"JUMP_C", 0x8C30, shell_condition::c, false},
    shell_entry{"JUMP_NC", 0x8C36, shell_condition::nc, false},
};

}  // namespace

std::span<const system_call> system_calls() { return system_call_table; }

const system_call* find_system_call(std::string_view name)
{
    for (const auto& entry : system_call_table)
        if (!name.empty() && entry.name == name) return &entry;
    return nullptr;
}

const system_call* system_call_at(std::uint16_t address)
{
    // The first entry whose address matches wins.
    for (const auto& entry : system_call_table)
        if (entry.address == address) return &entry;
    return nullptr;
}

const shell_entry* find_shell_macro(std::string_view macro)
{
    for (const auto& entry : shell_entry_table)
        if (entry.macro == macro) return &entry;
    return nullptr;
}

const shell_entry* shell_entry_at(std::uint16_t address)
{
    for (const auto& entry : shell_entry_table)
        if (entry.address == address) return &entry;
    return nullptr;
}

}  // namespace cosim
