#include "system_calls.h"

#include <array>

namespace cosim {
namespace {

// Routines without a documented address get one of their own in ROM page 0,
// where nothing else runs: a call there is caught before it executes.
constexpr std::uint16_t private_entry(enum ti85_call call)
{
    return static_cast<std::uint16_t>(0x3F00 + call);
}

constexpr std::array system_call_table{
    system_call{"TX_CHARPUT", CALL_TX_CHARPUT, 0x00, private_entry(CALL_TX_CHARPUT)},
    system_call{"D_LT_STR", CALL_D_LT_STR, 0x01, private_entry(CALL_D_LT_STR)},
    system_call{"M_CHARPUT", CALL_M_CHARPUT, 0x02, private_entry(CALL_M_CHARPUT)},
    system_call{"D_ZM_STR", CALL_D_ZM_STR, 0x03, private_entry(CALL_D_ZM_STR)},
    system_call{"D_LM_STR", CALL_D_LM_STR, 0x04, private_entry(CALL_D_LM_STR)},
    system_call{"GET_T_CUR", CALL_GET_T_CUR, 0x05, private_entry(CALL_GET_T_CUR)},
    system_call{"SCROLL_UP", CALL_SCROLL_UP, 0x06, private_entry(CALL_SCROLL_UP)},
    system_call{"TR_CHARPUT", CALL_TR_CHARPUT, 0x07, private_entry(CALL_TR_CHARPUT)},
    system_call{"CLEARLCD", CALL_CLEARLCD, 0x08, private_entry(CALL_CLEARLCD)},
    system_call{"D_HL_DECI", CALL_D_HL_DECI, 0x09, private_entry(CALL_D_HL_DECI)},
    system_call{"CLEARTEXT", CALL_CLEARTEXT, 0x0A, private_entry(CALL_CLEARTEXT)},
    system_call{"D_ZT_STR", CALL_D_ZT_STR, 0x0B, private_entry(CALL_D_ZT_STR)},
    system_call{"BUSY_OFF", CALL_BUSY_OFF, 0x0C, private_entry(CALL_BUSY_OFF)},
    system_call{"BUSY_ON", CALL_BUSY_ON, 0x0D, private_entry(CALL_BUSY_ON)},
    system_call{"FIND_PIXEL", CALL_FIND_PIXEL, 0x80, private_entry(CALL_FIND_PIXEL)},
    system_call{"LD_HL_MHL", CALL_LD_HL_MHL, -1, 0x0033},
    system_call{"CP_HL_DE", CALL_CP_HL_DE, -1, 0x008E},
    system_call{"UNPACK_HL", CALL_UNPACK_HL, -1, 0x009A},
    // UNPACK_HL+2 is no name of its own: the same routine entered past its
    // `ld a,10`, so a source writes it as an expression.
    system_call{"", CALL_UNPACK_HL_2, -1, 0x009C},
    system_call{"GET_KEY", CALL_GET_KEY, -1, 0x01BE},
    system_call{"STORE_KEY", CALL_STORE_KEY, -1, 0x01B1},
    system_call{"OTH_PAUSE", CALL_OTH_PAUSE, -1, private_entry(CALL_OTH_PAUSE)},
    system_call{"OTH_EXIT", CALL_OTH_EXIT, -1, private_entry(CALL_OTH_EXIT)},
    system_call{"OTH_ARROW", CALL_OTH_ARROW, -1, private_entry(CALL_OTH_ARROW)},
    system_call{"OTH_CLEAR", CALL_OTH_CLEAR, -1, private_entry(CALL_OTH_CLEAR)},
};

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
