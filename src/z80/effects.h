// What each instruction does to the Z80 flags and where it sends control:
// one table, read by every pass that asks.
#pragma once

#include <cstdint>

#include "core/item_list.h"

namespace zedmorph {

// The flags in the groups the passes follow: the carry, and the rest (sign,
// zero and the others, which no instruction sets apart from the zero flag).
// One bit a group, so that groups join with |.
using flag_groups = std::uint8_t;
constexpr flag_groups GROUP_NONE = 0;
constexpr flag_groups GROUP_CARRY = 1;
constexpr flag_groups GROUP_SIGN_ZERO = 2;
constexpr flag_groups GROUP_ALL = 3;

enum transfer_kind : std::uint8_t {
    TRANSFER_NONE,              // goes on to the next instruction
    TRANSFER_JUMP,              // jp, jr
    TRANSFER_CALL,              // call
    TRANSFER_RETURN,            // ret
    TRANSFER_LOOP,              // djnz: back to its target, or on
    TRANSFER_RESTART,           // rst: a call to somewhere not followed
    TRANSFER_INTERRUPT_RETURN,  // reti
};

// The pairs an instruction uses as pointers without naming them, one bit a
// pair.
using implied_pairs = std::uint8_t;
constexpr implied_pairs IMPLIES_NONE = 0;
constexpr implied_pairs IMPLIES_DE = 1;
constexpr implied_pairs IMPLIES_HL = 2;

struct instruction_effect {
    flag_groups reads = GROUP_NONE;   // what the Z80 reads, a condition's among them
    flag_groups writes = GROUP_NONE;  // what the Z80 sets
    // Flag groups the Z80 leaves as they were, which the translation
    // overwrites unless it takes them from the flag word.
    flag_groups keeps = GROUP_NONE;
    // The translation always takes the kept groups from the flag word.
    bool keeps_from_word = false;
    // The translation ends with the Z80's codes in the ccr.
    bool codes_in_ccr = false;
    // The flags come from 68000 codes that a flag save stores; pop af loads
    // F straight into the flag word instead.
    bool codes_saved = true;
    transfer_kind transfer = TRANSFER_NONE;
    // The translation ends, unless it merges kept flags, with the code of
    // one flag of the Z80's in the ccr: Z (GROUP_SIGN_ZERO) after bit, C
    // after rlca and rrca. Its other codes are not the Z80's.
    flag_groups one_code_in_ccr = GROUP_NONE;
    // A return, jump or call with a condition (djnz has none).
    bool conditional = false;
    implied_pairs pointers = IMPLIES_NONE;
};

// The row of the item's mnemonic and operand shapes, with its condition.
instruction_effect effect_of(const source_item& item);

// A jump, call, return or djnz.
bool is_transfer(transfer_kind transfer);

}  // namespace zedmorph
