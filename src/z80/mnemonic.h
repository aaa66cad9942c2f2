// The mnemonics that the analysis passes and the translator tell apart,
// found with one lookup instead of a chain of case-insensitive comparisons
// per instruction.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/item_list.h"

namespace zedmorph {

enum mnemonic_id : std::uint8_t {
    MNEMONIC_OTHER,
    MNEMONIC_ADD, MNEMONIC_AND, MNEMONIC_BIT, MNEMONIC_CALL, MNEMONIC_CCF, MNEMONIC_CP,
    MNEMONIC_CPL, MNEMONIC_DEC, MNEMONIC_DI, MNEMONIC_DJNZ, MNEMONIC_EI, MNEMONIC_EX,
    MNEMONIC_HALT, MNEMONIC_IN, MNEMONIC_INC, MNEMONIC_JP, MNEMONIC_JR, MNEMONIC_LD,
    MNEMONIC_LDD, MNEMONIC_LDDR, MNEMONIC_LDI, MNEMONIC_LDIR, MNEMONIC_NEG, MNEMONIC_NOP,
    MNEMONIC_OR, MNEMONIC_OUT, MNEMONIC_POP, MNEMONIC_PUSH, MNEMONIC_RES, MNEMONIC_RET,
    MNEMONIC_RL, MNEMONIC_RLA, MNEMONIC_RLC, MNEMONIC_RLCA, MNEMONIC_RR, MNEMONIC_RRA,
    MNEMONIC_RRC, MNEMONIC_RRCA, MNEMONIC_SCF, MNEMONIC_SET, MNEMONIC_SLA, MNEMONIC_SRA,
    MNEMONIC_SRL, MNEMONIC_SUB, MNEMONIC_XOR,
    MNEMONIC_ADC, MNEMONIC_SBC, MNEMONIC_CPI, MNEMONIC_CPIR, MNEMONIC_CPD, MNEMONIC_CPDR,
    MNEMONIC_RLD, MNEMONIC_RRD, MNEMONIC_EXX, MNEMONIC_RST, MNEMONIC_RETI, MNEMONIC_IM,
};

// Compares as strcmp_nocase does: letter case aside.
mnemonic_id find_mnemonic(std::string_view text);

}  // namespace zedmorph
