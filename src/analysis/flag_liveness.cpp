#include "analysis/flag_liveness.h"

#include <array>
#include <cstddef>
#include <string>

#include "analysis/flag_word_liveness.h"
#include "analysis/jump_target.h"
#include "analysis/kept_flags.h"
#include "analysis/operand_shape.h"
#include "z80/conditions.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"
#include "core/options.h"

namespace zedmorph {

namespace {

// What one instruction does to the Z80 flags, before liveness is known.
struct flag_effect {
    std::int8_t written = FLAGS_NONE;
    std::int8_t in_ccr = 0;
    std::int8_t read = 0;  // 1 reads them, -1 transfers control, 0 neither
};

constexpr flag_effect writes_all_in_ccr{FLAGS_ALL, 1, 0};
constexpr flag_effect writes_all_not_in_ccr{FLAGS_ALL, 0, 0};
constexpr flag_effect reads_flags{FLAGS_NONE, 0, 1};
constexpr flag_effect transfers_control{FLAGS_NONE, 0, -1};
constexpr flag_effect no_flags{};

bool is_high_byte_register(const operand_shape& operand) {
    return operand.kind == OPERAND_REG8 && operand.part == PART_HIGH;
}

bool is_written_back(const operand_shape& operand) {
    return is_high_byte_register(operand) || operand.kind == OPERAND_INDIRECT;
}

flag_effect classify_flag_effect(const source_item& item, operand_shapes& shapes) {
    // Flags kept from the flag word are read there, and the codes left in
    // the ccr are those of the merge.
    if (item.keep_flags) return flag_effect{FLAGS_ALL, 0, 1};
    const mnemonic_id mnemonic = find_mnemonic(item.text);
    switch (mnemonic) {
    case MNEMONIC_SUB: case MNEMONIC_OR: case MNEMONIC_AND: case MNEMONIC_CP:
    case MNEMONIC_XOR: case MNEMONIC_NEG:
        return writes_all_in_ccr;
    case MNEMONIC_ADD: case MNEMONIC_INC: case MNEMONIC_DEC: {
        operand_shape first = shapes.of(item.operand1);
        // add hl,de sets the carry and keeps the rest; inc and dec of a pair
        // touch no flag at all.
        if (first.kind == OPERAND_REG16) {
            return mnemonic == MNEMONIC_ADD ? flag_effect{FLAGS_CARRY, 0, 0} : no_flags;
        }
        // inc sp and dec sp change no flag on the Z80 (and __INCSTACK leaves
        // no codes of its own).
        if (first.kind == OPERAND_SP && mnemonic != MNEMONIC_ADD) return no_flags;
        // For a high byte the translation does not end with the instruction
        // that produced the byte's flags.
        return is_high_byte_register(first) ? writes_all_not_in_ccr : writes_all_in_ccr;
    }
    // A high half or a byte in memory is written back after the codes are
    // made.
    case MNEMONIC_RLC: case MNEMONIC_RRC: case MNEMONIC_SLA: case MNEMONIC_SRA:
    case MNEMONIC_SRL:
        return is_written_back(shapes.of(item.operand1)) ? writes_all_not_in_ccr
                                                         : writes_all_in_ccr;
    case MNEMONIC_RL: case MNEMONIC_RR:
        return is_written_back(shapes.of(item.operand1)) ? flag_effect{FLAGS_ALL, 0, 1}
                                                         : flag_effect{FLAGS_ALL, 1, 1};
    // They add or subtract the carry.
    case MNEMONIC_ADC: case MNEMONIC_SBC:
        return flag_effect{FLAGS_ALL, 1, 1};
    // They keep the carry, taken from the flag word, beside the codes they
    // make; ex af,af' stores F and loads F'.
    case MNEMONIC_CPI: case MNEMONIC_CPD: case MNEMONIC_CPIR: case MNEMONIC_CPDR:
    case MNEMONIC_RLD: case MNEMONIC_RRD:
        return flag_effect{FLAGS_ALL, 0, 1};
    case MNEMONIC_EX:
        return shapes.of(item.operand1).kind == OPERAND_AF ? flag_effect{FLAGS_ALL, 0, 1}
                                                           : no_flags;
    // A restart is a call; reti a return.
    case MNEMONIC_RST: case MNEMONIC_RETI:
        return transfers_control;
    // Rotating a through the carry reads the carry like rl a and rr a do.
    case MNEMONIC_RLA: case MNEMONIC_RRA:
        return flag_effect{FLAGS_ALL, 1, 1};
    case MNEMONIC_CCF:
        return flag_effect{FLAGS_CARRY, 0, 1};
    case MNEMONIC_SCF:
        return flag_effect{FLAGS_CARRY, 0, 0};
    case MNEMONIC_RLCA: case MNEMONIC_RRCA: case MNEMONIC_BIT:
        return writes_all_not_in_ccr;
    case MNEMONIC_RET: case MNEMONIC_JP: case MNEMONIC_JR: case MNEMONIC_CALL:
        if (!condition_skip_branch(item.operand1).empty()) return reads_flags;
        if (mnemonic == MNEMONIC_RET) return transfers_control;
        // The support library's flags overwrite the program's instead of
        // carrying them away.
        return targets_system_call(item.operand1) ? writes_all_not_in_ccr : transfers_control;
    // The loop head that djnz goes back to may read flags of the loop body.
    case MNEMONIC_DJNZ:
        return transfers_control;
    // push af stores the flag byte, so the flags must be in the flag word.
    case MNEMONIC_PUSH:
        return shapes.of(item.operand1).kind == OPERAND_AF ? reads_flags : no_flags;
    default:
        return no_flags;
    }
}

// What a forward scan from the item after the current one would find,
// carried backwards so that every instruction is looked at once.
struct flag_liveness_state {
    // Indexed by a flags_written value w: whether the first instruction
    // after the current item that reads, transfers control, writes all
    // flags or writes exactly w is a writer. The end of the program counts
    // as a use.
    std::array<bool, 4> overwritten_after{};
    // The nearest instruction or label after the current item.
    source_item* next_instruction_or_label = nullptr;
    operand_shapes shapes;

    void pass_over(const source_item& instruction) {
        if (instruction.flags_read != 0) {
            overwritten_after.fill(false);
        } else if (instruction.flags_written == FLAGS_ALL) {
            overwritten_after.fill(true);
        } else {
            overwritten_after[static_cast<std::size_t>(instruction.flags_written)] = true;
        }
    }
};

}  // namespace

void analyze_flags() {
    find_kept_flags();
    flag_liveness_state state;
    for (source_item* item = item_list.tail; item; item = item->prev) {
        item->flags_written = FLAGS_NONE;
        item->flags_in_ccr = 0;
        item->flags_read = 0;
        item->ccr_valid_on_entry = 0;
        item->save_flags = 0;
        if (item->kind == ITEM_LABEL) state.next_instruction_or_label = item;
        if (item->kind != ITEM_INSTRUCTION) continue;

        flag_effect effect = classify_flag_effect(*item, state.shapes);
        item->flags_written = effect.written;
        item->flags_in_ccr = effect.in_ccr;
        item->flags_read = effect.read;
        item->save_flags = state.overwritten_after[static_cast<std::size_t>(effect.written)] ? 0 : 1;

        source_item* next = state.next_instruction_or_label;
        if (effect.in_ccr && next && next->kind == ITEM_INSTRUCTION) next->ccr_valid_on_entry = 1;

        state.pass_over(*item);
        state.next_instruction_or_label = item;
    }
    if (options.fast) drop_unread_flag_saves();
}

}  // namespace zedmorph
