/*
 * Recognizes two idioms by walking adjacent instructions. The first is an add of two different
 * 16-bit pairs whose second pair was just loaded with a value. The second is that add wrapped in a
 * push and pop of the loaded pair. pushed_constant_add tries the given instruction and up to three
 * before it as the push, so any of the four finds the whole group.
 */
#include "analysis/constant_pair_adds.h"

#include "analysis/adjacent_instructions.h"

#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

bool moves_pair(const source_item* item, mnemonic_id mnemonic, int reg) {
    return item && item->mnemonic == mnemonic && !item->operand_patched &&
           item->shape1.kind == OPERAND_REG16 && item->shape1.reg == reg;
}

// The four of the idiom, starting at the push.
const source_item* pushed_constant_add_from(const source_item* push) {
    if (!push || push->mnemonic != MNEMONIC_PUSH || push->shape1.kind != OPERAND_REG16) {
        return nullptr;
    }
    const source_item* load = adjacent_instruction_after(*push);
    const source_item* add = load ? adjacent_instruction_after(*load) : nullptr;
    const source_item* pop = add ? adjacent_instruction_after(*add) : nullptr;
    // The add must take its second pair from this very load, so a load of another pair or of a
    // non-value operand fails here.
    if (!add || constant_load_added(*add) != load) return nullptr;
    const int borrowed = push->shape1.reg;
    // The pushed, loaded and popped pair must be one register: push de / ld bc,nn / add hl,bc /
    // pop de fails.
    if (load->shape1.reg != borrowed || !moves_pair(pop, MNEMONIC_POP, borrowed)) return nullptr;
    return push->operand_patched ? nullptr : add;
}

}  // namespace

const source_item* constant_load_added(const source_item& add) {
    if (add.mnemonic != MNEMONIC_ADD || add.operand_patched || add.shape1.kind != OPERAND_REG16 ||
        add.shape2.kind != OPERAND_REG16 || add.shape1.reg == add.shape2.reg) {
        return nullptr;
    }
    const source_item* load = adjacent_instruction_before(add);
    if (!moves_pair(load, MNEMONIC_LD, add.shape2.reg)) return nullptr;
    return load->shape2.kind == OPERAND_VALUE ? load : nullptr;
}

const source_item* pushed_constant_add(const source_item& item) {
    // The item as the push, the load, the add or the pop in turn.
    const source_item* push = &item;
    for (int place = 0; place < 4 && push; ++place) {
        if (const source_item* add = pushed_constant_add_from(push)) return add;
        push = adjacent_instruction_before(*push);
    }
    return nullptr;
}

}  // namespace zedmorph
