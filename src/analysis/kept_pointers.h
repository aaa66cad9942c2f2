// Under fast: the places where pair tracking may keep a pair's address
// register where it would otherwise give it up: a system call that leaves
// the pair alone, an exchange of DE and HL that exchanges a3 and a4 with
// them, and a pop of a pair that was pushed while its address register was
// being tracked and that no instruction in between moved.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "z80/mnemonic.h"
#include "core/item_list.h"

namespace zedmorph {

// The pairs (1) that a call of a system routine of the support library gives
// new values, as the system's documentation says; every pair when the call
// is of a routine whose effect is not known (or of no system routine).
pair_array pairs_changed_by_system_call(const source_item& call);

// ex de,hl, whose 68000 form then exchanges a3 and a4 with the pairs.
bool exchanges_de_and_hl(mnemonic_id mnemonic, const source_item& item);

// The pairs (1) that the code right after a label uses as pointers before
// anything changes them and before any label or transfer of control: falling
// into the label, their addresses are needed at once.
pair_array pairs_used_at_once(const source_item& label);

// Whether the instruction ends the straight stretch over which pushes are
// matched with pops: control leaves or may come in, or the stack pointer
// moves other than by push and pop.
bool ends_pushed_stretch(mnemonic_id mnemonic, const source_item& item);

// What a push left on the stack: for a pair, its tracked state and the
// loads and steps whose following of the pair was still undecided.
struct pushed_pair {
    int reg = -1;  // -1 for af
    std::int8_t state = PAIR_ADDR_UNKNOWN;
    std::vector<source_item*> waiting;
    bool moved = false;  // its address register may have been written since
};

// The pushes of the current stretch not yet popped, the last on top.
struct pushed_pairs {
    std::vector<pushed_pair> slots;

    void clear() { slots.clear(); }
    void push(pushed_pair slot) { slots.push_back(std::move(slot)); }
    // Marks the slots whose address registers the instruction may write.
    void note_address_writes(mnemonic_id mnemonic, const source_item& item, bool exchanges);
    // Takes the top slot; true when it holds pair `reg` with its address
    // register not written since the push.
    bool pop_unmoved(int reg, pushed_pair& slot);
};

}  // namespace zedmorph
