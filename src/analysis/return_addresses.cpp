#include "analysis/return_addresses.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/jump_target.h"
#include "core/item_list.h"
#include "core/nocase.h"
#include "symbols/symbol_table.h"
#include "z80/effects.h"
#include "z80/mnemonic.h"
#include "z80/operand.h"

namespace zedmorph {

namespace {

// Bytes pushed above the return address that are followed; a path that
// pushes more (a loop of pushes) is given up, since a routine that deep in
// its own words is no longer near its return address.
constexpr int deepest_followed = 31;

// A dense number for every item of the list, from where the pool keeps
// it: the walk's state lives in a vector indexed by it, which a program of
// many far jumps reads far faster than a map keyed by the item.
class item_numbers {
public:
    item_numbers() {
        std::size_t first = 0;
        for (const auto& block : item_list.pool) {
            if (!block.empty()) {
                blocks_.push_back({reinterpret_cast<std::uintptr_t>(block.data()), block.size(), first});
            }
            first += block.size();
        }
        count_ = first;
        std::sort(blocks_.begin(), blocks_.end(),
                  [](const block_place& a, const block_place& b) { return a.start < b.start; });
    }

    std::size_t count() const { return count_; }

    std::size_t number_of(const source_item* item) const {
        const auto address = reinterpret_cast<std::uintptr_t>(item);
        auto after = std::upper_bound(blocks_.begin(), blocks_.end(), address,
                                      [](std::uintptr_t a, const block_place& b) { return a < b.start; });
        const block_place& block = *(after - 1);
        return block.first + (address - block.start) / sizeof(source_item);
    }

private:
    struct block_place {
        std::uintptr_t start;
        std::size_t size;
        std::size_t first;
    };
    std::vector<block_place> blocks_;
    std::size_t count_ = 0;
};

struct return_address_walk {
    const item_numbers& numbers;
    // Per item, the depths (bit n: n bytes above the return address) at
    // which it has been reached.
    std::vector<std::uint32_t> reached;
    // The items reached, in the order first reached.
    std::vector<source_item*> visited;
    std::vector<std::pair<source_item*, int>> pending;

    explicit return_address_walk(const item_numbers& numbering)
        : numbers(numbering), reached(numbering.count(), 0) {}

    std::uint32_t depths_of(const source_item* item) const { return reached[numbers.number_of(item)]; }

    void visit(source_item* item, int depth) {
        if (!item || depth < 0 || depth > deepest_followed) return;
        std::uint32_t& depths = reached[numbers.number_of(item)];
        const std::uint32_t bit = std::uint32_t{1} << depth;
        if (depths & bit) return;
        if (depths == 0) visited.push_back(item);
        depths |= bit;
        pending.emplace_back(item, depth);
    }

    // Forgets what was reached, at the cost of what was reached.
    void restart() {
        for (const source_item* item : visited) reached[numbers.number_of(item)] = 0;
        visited.clear();
        pending.clear();
    }
};

// The instruction that runs at `item`, past labels, lines and equates; none
// when data or the end of the program comes first.
source_item* instruction_from(source_item* item) {
    for (; item; item = item->next) {
        switch (item->kind) {
        case ITEM_INSTRUCTION:
            return item;
        case ITEM_DB_VALUE: case ITEM_DB_STRING: case ITEM_DW_VALUE:
            return nullptr;
        default:
            break;
        }
    }
    return nullptr;
}

// The label item that a jump, call or djnz names, or none: a jump through
// a pair, to the library or to a number leaves the program's paths.
// A register there is read as no name at all.
source_item* target_label(const source_item& item) {
    const symbol_entry* entry = nullptr;
    switch (transfer_target_shape(item, effect_of(item).conditional).kind) {
    case OPERAND_REG8: case OPERAND_REG16: case OPERAND_AF: case OPERAND_SP:
        entry = find_symbol(std::string_view());
        break;
    default: {
        std::uint32_t id = 0;
        const bool found = transfer_target_id(item, id);
        return found && symbols.kind_of(id) == SYMBOL_LABEL ? symbols.item_of(id) : nullptr;
    }
    }
    return entry && entry->kind == SYMBOL_LABEL ? entry->item : nullptr;
}

void take(source_item& item) { item.takes_return_address = RETURN_ADDRESS_TAKEN; }

// One step of a path: what the instruction does to the depth, and where
// control goes on.
void follow(return_address_walk& walk, source_item& item, int depth) {
    source_item* const next = instruction_from(item.next);
    const mnemonic_id mnemonic = item.mnemonic;
    switch (mnemonic) {
    case MNEMONIC_PUSH:
        walk.visit(next, depth + 2);
        return;
    case MNEMONIC_POP:
        if (depth < 2) {
            take(item);
        } else {
            walk.visit(next, depth - 2);
        }
        return;
    case MNEMONIC_EX:
        if (equals_nocase(item.operand1, "(sp)") && depth < 2) take(item);
        walk.visit(next, depth);
        return;
    case MNEMONIC_INC: case MNEMONIC_DEC: {
        if (item.shape1.kind != OPERAND_SP) break;
        const int moved = mnemonic == MNEMONIC_INC ? depth - 1 : depth + 1;
        if (moved < 0) {
            take(item);
        } else {
            walk.visit(next, moved);
        }
        return;
    }
    case MNEMONIC_LD:
        // A new stack: nothing more is known of this path.
        if (item.shape1.kind == OPERAND_SP) return;
        break;
    case MNEMONIC_RET: case MNEMONIC_RETI:
        if (!item.operand1.empty()) walk.visit(next, depth);
        return;
    case MNEMONIC_JP: case MNEMONIC_JR: case MNEMONIC_DJNZ: {
        const bool goes_on = mnemonic == MNEMONIC_DJNZ || effect_of(item).conditional;
        if (source_item* label = target_label(item)) {
            walk.visit(instruction_from(label), depth);
        }
        if (goes_on) walk.visit(next, depth);
        return;
    }
    default:
        // A call comes back with the stack as it was.
        break;
    }
    walk.visit(next, depth);
}

// After a pop took the return address: whether a path pushes a word back
// in its place (pop hl, push hl: a look at the return address) before it
// leaves. Looked for over a stretch of this many instructions.
constexpr std::size_t put_back_steps = 256;

bool puts_back_return_place(return_address_walk& after, source_item& pop) {
    after.restart();
    after.visit(instruction_from(pop.next), 0);
    for (std::size_t steps = 0; !after.pending.empty() && steps < put_back_steps; ++steps) {
        const auto [item, depth] = after.pending.back();
        after.pending.pop_back();
        const mnemonic_id mnemonic = item->mnemonic;
        const bool on_sp = item->shape1.kind == OPERAND_SP;
        if (depth == 0 && (mnemonic == MNEMONIC_PUSH || (mnemonic == MNEMONIC_DEC && on_sp))) return true;
        // Words of the caller's own: this path tells nothing more.
        if (depth < 2 && (mnemonic == MNEMONIC_POP || mnemonic == MNEMONIC_EX)) continue;
        if (depth == 0 && mnemonic == MNEMONIC_INC && on_sp) continue;
        follow(after, *item, depth);
    }
    return false;
}

// A pop takes the whole 68000 return address only where it surely meets it
// and leaves it gone.
void mark_sometimes_taken(const return_address_walk& walk) {
    // One walk for every pop's look ahead, cleared between them: each is
    // short, and a fresh one would cost the whole program.
    std::optional<return_address_walk> after;
    for (source_item* item : walk.visited) {
        if (item->takes_return_address == RETURN_ADDRESS_KEPT) continue;
        if (item->mnemonic != MNEMONIC_POP) continue;
        // Reached with a word of the routine's own on top as well.
        if ((walk.depths_of(item) & ~3u) != 0 || puts_back_return_place(after ? *after : after.emplace(walk.numbers), *item)) {
            item->takes_return_address = RETURN_ADDRESS_SOMETIMES;
        }
    }
}

}  // namespace

void find_return_address_takers() {
    const item_numbers numbers;
    return_address_walk walk(numbers);
    for (source_item* item = item_list.head; item; item = item->next) {
        item->takes_return_address = RETURN_ADDRESS_KEPT;
    }
    for (source_item* item = item_list.head; item; item = item->next) {
        if (item->kind != ITEM_INSTRUCTION || item->mnemonic != MNEMONIC_CALL) continue;
        if (source_item* label = target_label(*item)) walk.visit(instruction_from(label), 0);
    }
    while (!walk.pending.empty()) {
        const auto [item, depth] = walk.pending.back();
        walk.pending.pop_back();
        follow(walk, *item, depth);
    }
    mark_sometimes_taken(walk);
}

}  // namespace zedmorph
