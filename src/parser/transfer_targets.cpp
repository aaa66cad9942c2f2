#include "parser/transfer_targets.h"

#include <cstddef>
#include <vector>

#include "core/item_list.h"
#include "expr/z80_atoms.h"
#include "symbols/symbol_table.h"
#include "z80/effects.h"

namespace zedmorph {

namespace {

// Names handed to the table at a time: enough that their lookups overlap,
// few enough that their slots stay in the cache until they are used.
constexpr std::size_t names_at_a_time = 64;

}  // namespace

// Done after reading rather than as each instruction is read, so that the
// lookups, each a wait for memory in a large program, go to the table
// together.
void intern_transfer_targets() {
    std::vector<item_text> targets;
    targets.reserve(names_at_a_time);
    for (const source_item* item = item_list.head; item; item = item->next) {
        if (item->kind != ITEM_INSTRUCTION) continue;
        const instruction_effect effect = effect_of(*item);
        if (effect.transfer == TRANSFER_NONE) continue;
        const item_text target = effect.conditional ? item->operand2 : item->operand1;
        if (!is_plain_name(target)) continue;
        targets.push_back(target);
        if (targets.size() == names_at_a_time) {
            symbols.intern_all(targets);
            targets.clear();
        }
    }
    symbols.intern_all(targets);
}

}  // namespace zedmorph
