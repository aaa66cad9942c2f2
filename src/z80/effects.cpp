#include "z80/effects.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "z80/conditions.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

// The operand shapes that rows tell apart, tested on the first operand.
enum shape_test : std::uint8_t {
    ANY,
    IS_AF,
    IS_PAIR,       // bc, de, hl, ix, iy
    IS_SP,
    IS_HIGH_BYTE,  // b, d, h and the high halves of ix and iy
    // A high half or a byte in memory: written back after the codes are made.
    IS_WRITTEN_BACK,
    IS_BYTE,       // a byte register, or a byte in memory through a pair
};

struct effect_row {
    mnemonic_id mnemonic;
    shape_test test;
    instruction_effect effect;
};

constexpr flag_groups C = GROUP_CARRY;
constexpr flag_groups SZ = GROUP_SIGN_ZERO;
constexpr flag_groups ALL = GROUP_ALL;
constexpr flag_groups NONE = GROUP_NONE;

constexpr instruction_effect through_hl_keeping_carry{
    .writes = SZ, .keeps = C, .keeps_from_word = true, .pointers = IMPLIES_HL};

// reads, writes, keeps, keeps_from_word, codes_in_ccr, codes_saved, transfer,
// one_code_in_ccr, pointers.
// The first row of the mnemonic whose test the first operand passes holds;
// a mnemonic with no row passing does nothing to the flags.
constexpr effect_row rows[] = {
    {MNEMONIC_SUB, ANY, {NONE, ALL, NONE, false, true}},
    {MNEMONIC_AND, ANY, {NONE, ALL, NONE, false, true}},
    {MNEMONIC_OR, ANY, {NONE, ALL, NONE, false, true}},
    {MNEMONIC_XOR, ANY, {NONE, ALL, NONE, false, true}},
    {MNEMONIC_CP, ANY, {NONE, ALL, NONE, false, true}},
    {MNEMONIC_NEG, ANY, {NONE, ALL, NONE, false, true}},
    // add hl,de sets the carry and keeps the rest. For a high byte the
    // translation does not end with the instruction that made its codes.
    {MNEMONIC_ADD, IS_PAIR, {NONE, C}},
    {MNEMONIC_ADD, IS_HIGH_BYTE, {NONE, ALL}},
    {MNEMONIC_ADD, ANY, {NONE, ALL, NONE, false, true}},
    // inc and dec of a pair or of sp touch no flag (and __INCSTACK leaves no
    // codes of its own); of a byte they keep the carry.
    {MNEMONIC_INC, IS_PAIR, {}},
    {MNEMONIC_INC, IS_SP, {}},
    {MNEMONIC_INC, IS_HIGH_BYTE, {NONE, SZ, C}},
    {MNEMONIC_INC, IS_BYTE, {NONE, SZ, C, false, true}},
    {MNEMONIC_INC, ANY, {NONE, ALL, NONE, false, true}},
    {MNEMONIC_DEC, IS_PAIR, {}},
    {MNEMONIC_DEC, IS_SP, {}},
    {MNEMONIC_DEC, IS_HIGH_BYTE, {NONE, SZ, C}},
    {MNEMONIC_DEC, IS_BYTE, {NONE, SZ, C, false, true}},
    {MNEMONIC_DEC, ANY, {NONE, ALL, NONE, false, true}},
    {MNEMONIC_RLC, IS_WRITTEN_BACK, {NONE, ALL}},
    {MNEMONIC_RLC, ANY, {NONE, ALL, NONE, false, true}},
    {MNEMONIC_RRC, IS_WRITTEN_BACK, {NONE, ALL}},
    {MNEMONIC_RRC, ANY, {NONE, ALL, NONE, false, true}},
    {MNEMONIC_SLA, IS_WRITTEN_BACK, {NONE, ALL}},
    {MNEMONIC_SLA, ANY, {NONE, ALL, NONE, false, true}},
    {MNEMONIC_SRA, IS_WRITTEN_BACK, {NONE, ALL}},
    {MNEMONIC_SRA, ANY, {NONE, ALL, NONE, false, true}},
    {MNEMONIC_SRL, IS_WRITTEN_BACK, {NONE, ALL}},
    {MNEMONIC_SRL, ANY, {NONE, ALL, NONE, false, true}},
    {MNEMONIC_RL, IS_WRITTEN_BACK, {C, ALL}},
    {MNEMONIC_RL, ANY, {C, ALL, NONE, false, true}},
    {MNEMONIC_RR, IS_WRITTEN_BACK, {C, ALL}},
    {MNEMONIC_RR, ANY, {C, ALL, NONE, false, true}},
    // They add or subtract the carry.
    {MNEMONIC_ADC, ANY, {C, ALL, NONE, false, true}},
    {MNEMONIC_SBC, ANY, {C, ALL, NONE, false, true}},
    // Rotating A through the carry reads the carry as rl a and rr a do.
    {MNEMONIC_RLA, ANY, {C, C, SZ, false, true}},
    {MNEMONIC_RRA, ANY, {C, C, SZ, false, true}},
    {MNEMONIC_RLCA, ANY, {NONE, C, SZ, false, false, true, TRANSFER_NONE, C}},
    {MNEMONIC_RRCA, ANY, {NONE, C, SZ, false, false, true, TRANSFER_NONE, C}},
    {MNEMONIC_BIT, ANY, {NONE, SZ, C, false, false, true, TRANSFER_NONE, SZ}},
    {MNEMONIC_CCF, ANY, {C, C}},
    {MNEMONIC_SCF, ANY, {NONE, C}},
    // The block compares and digit rotates keep the carry, taken from the
    // flag word, beside the codes they make.
    // They also use HL as a pointer without naming it, as the block steps
    // of loads use DE and HL.
    {MNEMONIC_CPI, ANY, through_hl_keeping_carry},
    {MNEMONIC_CPD, ANY, through_hl_keeping_carry},
    {MNEMONIC_CPIR, ANY, through_hl_keeping_carry},
    {MNEMONIC_CPDR, ANY, through_hl_keeping_carry},
    {MNEMONIC_RLD, ANY, through_hl_keeping_carry},
    {MNEMONIC_RRD, ANY, through_hl_keeping_carry},
    {MNEMONIC_LDI, ANY, {.pointers = IMPLIES_DE | IMPLIES_HL}},
    {MNEMONIC_LDD, ANY, {.pointers = IMPLIES_DE | IMPLIES_HL}},
    // ex af,af' stores F and loads F'; push af stores the flag byte, and pop
    // af loads it.
    {MNEMONIC_EX, IS_AF, {ALL, ALL}},
    {MNEMONIC_PUSH, IS_AF, {ALL}},
    {MNEMONIC_POP, IS_AF, {NONE, ALL, NONE, false, false, false}},
    {MNEMONIC_JP, ANY, {NONE, NONE, NONE, false, false, true, TRANSFER_JUMP}},
    {MNEMONIC_JR, ANY, {NONE, NONE, NONE, false, false, true, TRANSFER_JUMP}},
    {MNEMONIC_CALL, ANY, {NONE, NONE, NONE, false, false, true, TRANSFER_CALL}},
    {MNEMONIC_RET, ANY, {NONE, NONE, NONE, false, false, true, TRANSFER_RETURN}},
    {MNEMONIC_DJNZ, ANY, {NONE, NONE, NONE, false, false, true, TRANSFER_LOOP}},
    {MNEMONIC_RST, ANY, {NONE, NONE, NONE, false, false, true, TRANSFER_RESTART}},
    {MNEMONIC_RETI, ANY, {NONE, NONE, NONE, false, false, true, TRANSFER_INTERRUPT_RETURN}},
};

// Where the rows of each mnemonic begin (past the last row for one without
// any), so that the passes, which ask for every instruction again and
// again, skip the rows of the others.
static_assert(std::size(rows) < 256);
constexpr std::array<std::uint8_t, 256> first_rows = [] {
    std::array<std::uint8_t, 256> first{};
    first.fill(static_cast<std::uint8_t>(std::size(rows)));
    for (std::size_t i = std::size(rows); i-- > 0;) {
        first[rows[i].mnemonic] = static_cast<std::uint8_t>(i);
    }
    return first;
}();

bool passes(shape_test test, const operand_shape& first) {
    const bool high_byte = first.kind == OPERAND_REG8 && first.part == PART_HIGH;
    switch (test) {
    case ANY: return true;
    case IS_AF: return first.kind == OPERAND_AF;
    case IS_PAIR: return first.kind == OPERAND_REG16;
    case IS_SP: return first.kind == OPERAND_SP;
    case IS_HIGH_BYTE: return high_byte;
    case IS_WRITTEN_BACK: return high_byte || first.kind == OPERAND_INDIRECT;
    case IS_BYTE: return first.kind == OPERAND_REG8 || first.kind == OPERAND_INDIRECT;
    }
    return false;
}

}  // namespace

instruction_effect effect_of(const source_item& item) {
    for (std::size_t i = first_rows[item.mnemonic]; i < std::size(rows); ++i) {
        const effect_row& row = rows[i];
        if (row.mnemonic != item.mnemonic || !passes(row.test, item.shape1)) continue;
        instruction_effect effect = row.effect;
        const bool may_have_condition = effect.transfer == TRANSFER_JUMP ||
                                        effect.transfer == TRANSFER_CALL ||
                                        effect.transfer == TRANSFER_RETURN;
        if (may_have_condition && has_branch(item.condition)) {
            effect.conditional = true;
            effect.reads |= tests_carry(item.condition) ? GROUP_CARRY : GROUP_SIGN_ZERO;
        }
        return effect;
    }
    return {};
}

bool is_transfer(transfer_kind transfer) {
    return transfer == TRANSFER_JUMP || transfer == TRANSFER_CALL ||
           transfer == TRANSFER_RETURN || transfer == TRANSFER_LOOP;
}

}  // namespace zedmorph
