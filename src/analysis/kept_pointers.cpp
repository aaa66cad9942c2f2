/*
 * Tracks which register pairs (indexed 2 to 6: 2 for bc, 3 for de, 4 for hl) are touched around a
 * stretch of code. It answers three questions: which pairs a support-library call returns changed,
 * which pairs the code right after a label addresses through before naming them, and which
 * instructions end a stretch between a push and its pop. pushed_pairs keeps a stack of pushed
 * slots. note_address_writes marks slots as moved while the stretch runs, and pop_unmoved takes
 * the top slot off and reports whether it still matches the popped pair unmoved.
 */
#include "analysis/kept_pointers.h"

#include <cstdint>
#include <string_view>

#include "analysis/jump_target.h"
#include "core/nocase.h"
#include "symbols/symbol_table.h"
#include "z80/effects.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

constexpr int de_register = 3;
constexpr int hl_register = 4;

// The system routines that return new values in pairs, by the number of
// their library entry. BC only with HL: D_LM_STR.
struct pair_changes {
    std::string_view entry;
    bool bc, hl;
};

// A routine's number is matched against the last four characters of the symbol's value. A routine
// found in neither this table nor unknown_routines changes no pair.
constexpr pair_changes changing_routines[] = {
    {"0005", false, true},  // D_ZT_STR: HL past the string
    {"0009", false, true},  // FIND_PIXEL: HL the byte offset
    {"000A", false, true},  // LD_HL_MHL
    {"000B", true, true},   // D_LM_STR
    {"000E", false, true},  // D_ZM_STR
    {"000F", false, true},  // UNPACK_HL
    {"0015", false, true},  // UNPACK_HL+2
    {"0017", false, true},  // D_LT_STR
    {"0018", false, true},  // GET_T_CUR
};

// OTH_EXIT does not come back; OTH_ARROW and OTH_CLEAR do what no one has
// written down for certain.
constexpr std::string_view unknown_routines[] = {"0012", "0013", "0014"};

bool is_stack_pointer(std::string_view operand) {
    return equals_nocase(operand, "sp") || equals_nocase(operand, "(sp)");
}

}  // namespace

// Starts with every pair changed, which is the answer for any target that is not a system call,
// for a value under four characters, and for a routine in unknown_routines. Otherwise all pairs
// are cleared, and only a matching table entry sets bc and hl: a value ending in "000B" gives bc
// and hl, while one ending in "0005" gives hl alone.
pair_array pairs_changed_by_system_call(const source_item& call) {
    pair_array changed{};
    changed.fill(1);
    std::uint32_t id = 0;
    if (!transfer_target_id(call, id) || symbols.kind_of(id) != SYMBOL_SYSTEM_CALL) return changed;
    const symbol_entry* entry = symbols.entry(id);
    if (entry->value.size() < 4) return changed;
    const std::string_view number = std::string_view(entry->value).substr(entry->value.size() - 4);
    for (std::string_view unknown : unknown_routines) {
        if (number == unknown) return changed;
    }
    changed.fill(0);
    for (const pair_changes& routine : changing_routines) {
        if (routine.entry != number) continue;
        changed[2] = routine.bc;
        changed[hl_register] = routine.hl;
    }
    return changed;
}

// Looks at up to 16 instructions after the label, skipping comments and stopping at any other kind
// of item. A pair counts as used when an instruction addresses through it before any instruction
// names it as a register. The address check runs before the naming is noted, so a single
// instruction that does both still counts the pair. A transfer, exchange, pop or block move ends
// the look, but only after its own addressing has been counted.
pair_array pairs_used_at_once(const source_item& label) {
    pair_array used{};
    pair_array touched{};
    constexpr int look_ahead = 16;
    int left = look_ahead;
    for (const source_item* item = label.next; item && left > 0; item = item->next) {
        if (item->kind == ITEM_COMMENT) continue;
        if (item->kind != ITEM_INSTRUCTION) break;
        --left;
        const mnemonic_id mnemonic = item->mnemonic;
        for (std::size_t r = 2; r <= 6; ++r) {
            if (touched[r]) continue;
            if (item->pairs_addressed[r]) {
                used[r] = 1;
                touched[r] = 1;
            }
        }
        switch (mnemonic) {
        case MNEMONIC_JP: case MNEMONIC_JR: case MNEMONIC_DJNZ: case MNEMONIC_CALL:
        case MNEMONIC_RET: case MNEMONIC_RETI: case MNEMONIC_RST:
        case MNEMONIC_EX: case MNEMONIC_EXX: case MNEMONIC_POP:
        case MNEMONIC_LDIR: case MNEMONIC_LDDR:
            return used;
        default:
            break;
        }
        for (const operand_shape& shape : {item->shape1, item->shape2}) {
            if ((shape.kind == OPERAND_REG8 || shape.kind == OPERAND_REG16) && shape.reg >= 2 &&
                shape.reg <= 6) {
                touched[static_cast<std::size_t>(shape.reg)] = 1;
            }
        }
    }
    return used;
}

bool exchanges_de_and_hl(mnemonic_id mnemonic, const source_item& item) {
    return mnemonic == MNEMONIC_EX && equals_nocase(item.operand1, "de") &&
           equals_nocase(item.operand2, "hl");
}

// Any operand that is sp or (sp) ends the stretch. A call ends it only when its target is not a
// support-library routine, since such a routine comes back to the next instruction.
bool ends_pushed_stretch(mnemonic_id mnemonic, const source_item& item) {
    if (is_stack_pointer(item.operand1) || is_stack_pointer(item.operand2)) return true;
    switch (mnemonic) {
    case MNEMONIC_CALL: {
        const bool conditional = effect_of(item).conditional;
        return !targets_system_call(transfer_target(item, conditional),
                                    transfer_target_shape(item, conditional));
    }
    case MNEMONIC_JP: case MNEMONIC_JR: case MNEMONIC_DJNZ: case MNEMONIC_RET:
    case MNEMONIC_RETI: case MNEMONIC_RST:
        return true;
    default:
        return false;
    }
}

// Slots with a negative reg are skipped. A slot is marked moved when the instruction addresses
// through its pair. For de and hl only, it is also marked moved on a block move, or when the
// caller passes `exchanges` (as exchanges_de_and_hl reports for ex de,hl).
void pushed_pairs::note_address_writes(mnemonic_id mnemonic, const source_item& item,
                                       bool exchanges) {
    const bool block_move = mnemonic == MNEMONIC_LDIR || mnemonic == MNEMONIC_LDDR;
    for (pushed_pair& slot : slots) {
        if (slot.reg < 0) continue;
        const bool de_or_hl = slot.reg == de_register || slot.reg == hl_register;
        if (item.pairs_addressed[static_cast<std::size_t>(slot.reg)] ||
            ((exchanges || block_move) && de_or_hl)) {
            slot.moved = true;
        }
    }
}

// The top slot is always removed and handed back in `slot`, even when the pair or moved check
// fails. An empty stack returns false and leaves `slot` as it was.
bool pushed_pairs::pop_unmoved(int reg, pushed_pair& slot) {
    if (slots.empty()) return false;
    slot = std::move(slots.back());
    slots.pop_back();
    return slot.reg == reg && !slot.moved;
}

}  // namespace zedmorph
