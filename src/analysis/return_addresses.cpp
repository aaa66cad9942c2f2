#include "analysis/return_addresses.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/jump_target.h"
#include "analysis/label_places.h"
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

// What an instruction does to the depth, and where control goes on.
enum stack_step : std::uint8_t {
    STEP_ON,              // on to the next instruction, the depth as it was
    STEP_CALL,            // the same: a call comes back with the stack as it was
    STEP_PUSH,
    STEP_POP,
    STEP_EXCHANGE,        // an ex of registers
    STEP_EXCHANGE_TOP,    // ex (sp),rr
    STEP_INC_SP,
    STEP_DEC_SP,
    STEP_NEW_STACK,       // ld sp: nothing more is known of the path
    STEP_RETURN,
    STEP_RETURN_BRANCH,
    STEP_JUMP,
    STEP_BRANCH,          // to the target and on to the next
};

stack_step stack_step_of(const source_item& item) {
    const bool on_sp = item.shape1.kind == OPERAND_SP;
    switch (item.mnemonic) {
    case MNEMONIC_PUSH: return STEP_PUSH;
    case MNEMONIC_POP: return STEP_POP;
    case MNEMONIC_EX: return equals_nocase(item.operand1, "(sp)") ? STEP_EXCHANGE_TOP : STEP_EXCHANGE;
    case MNEMONIC_INC: return on_sp ? STEP_INC_SP : STEP_ON;
    case MNEMONIC_DEC: return on_sp ? STEP_DEC_SP : STEP_ON;
    case MNEMONIC_LD: return on_sp ? STEP_NEW_STACK : STEP_ON;
    case MNEMONIC_RET: case MNEMONIC_RETI:
        return item.operand1.empty() ? STEP_RETURN : STEP_RETURN_BRANCH;
    case MNEMONIC_JP: case MNEMONIC_JR:
        return effect_of(item).conditional ? STEP_BRANCH : STEP_JUMP;
    case MNEMONIC_DJNZ: return STEP_BRANCH;
    case MNEMONIC_CALL: return STEP_CALL;
    default: return STEP_ON;
    }
}

// An instruction's place among the program's instructions.
using instruction_index = std::uint32_t;
constexpr instruction_index no_instruction = ~instruction_index{0};
static_assert(no_instruction == label_places::nowhere);

// The label that a jump, call or djnz names, by its id: none for a jump
// through a pair, to the library or to a number, which leaves the
// program's paths. A register there is read as no name at all.
bool target_label(const source_item& item, std::uint32_t& id) {
    switch (transfer_target_shape(item, effect_of(item).conditional).kind) {
    case OPERAND_REG8: case OPERAND_REG16: case OPERAND_AF: case OPERAND_SP:
        return symbols.defined_id(std::string_view(), id) && symbols.kind_of(id) == SYMBOL_LABEL;
    default:
        return targets_label_id(item, id);
    }
}

// An instruction as the walks see them: what it does to the depth, the
// instruction that runs next and the one at a transfer's target (none when
// data or the end of the program comes first). The walks jump all over a
// large program, and reach one of these, in one cache line, instead of an
// item and its texts.
struct stack_node {
    instruction_index next = no_instruction;
    instruction_index target = no_instruction;
    stack_step step = STEP_ON;
};

// The program's instructions for the walks. Made in one sweep over the
// list and one over its instructions, in order, so that what each target
// needs is read while the list is read anyway.
struct stack_paths {
    std::vector<source_item*> code;
    std::vector<stack_node> nodes;

    stack_paths() {
        // The instruction that runs at each label, by the label's id.
        label_places label_start;
        std::vector<const source_item*> waiting_labels;
        const auto place_waiting_labels = [&](instruction_index at) {
            for (const source_item* label : waiting_labels) label_start.place(*label, at);
            waiting_labels.clear();
        };
        bool previous_waits = false;
        for (source_item* item = item_list.head; item; item = item->next) {
            switch (item->kind) {
            case ITEM_INSTRUCTION: {
                const auto here = static_cast<instruction_index>(code.size());
                if (previous_waits) nodes.back().next = here;
                place_waiting_labels(here);
                code.push_back(item);
                nodes.push_back({no_instruction, no_instruction, stack_step_of(*item)});
                previous_waits = true;
                break;
            }
            case ITEM_DB_VALUE: case ITEM_DB_STRING: case ITEM_DW_VALUE:
                place_waiting_labels(no_instruction);
                previous_waits = false;
                break;
            case ITEM_LABEL:
                waiting_labels.push_back(item);
                break;
            default:
                break;
            }
        }
        place_waiting_labels(no_instruction);
        // Each target as its label's id first; then the labels' places, in a
        // loop of their own, which keeps many reads of the places under way.
        for (std::size_t i = 0; i < code.size(); ++i) {
            const stack_step step = nodes[i].step;
            if (step != STEP_JUMP && step != STEP_BRANCH && step != STEP_CALL) continue;
            std::uint32_t label = 0;
            if (target_label(*code[i], label)) nodes[i].target = label;
        }
        for (stack_node& node : nodes) {
            if (node.target != no_instruction) node.target = label_start.of(node.target);
        }
    }
};

struct return_address_walk {
    const stack_paths& paths;
    // Per instruction, the depths (bit n: n bytes above the return address)
    // at which it has been reached.
    std::vector<std::uint32_t> reached;
    // The instructions reached, in the order first reached.
    std::vector<instruction_index> visited;
    std::vector<std::pair<instruction_index, int>> pending;

    explicit return_address_walk(const stack_paths& program)
        : paths(program), reached(program.code.size(), 0) {}

    void visit(instruction_index i, int depth) {
        if (i == no_instruction || depth < 0 || depth > deepest_followed) return;
        std::uint32_t& depths = reached[i];
        const std::uint32_t bit = std::uint32_t{1} << depth;
        if (depths & bit) return;
        if (depths == 0) visited.push_back(i);
        depths |= bit;
        // Asked for now, as a target waits for the paths before it.
        __builtin_prefetch(&paths.nodes[i]);
        pending.emplace_back(i, depth);
    }

    // Forgets what was reached, at the cost of what was reached.
    void restart() {
        for (instruction_index i : visited) reached[i] = 0;
        visited.clear();
        pending.clear();
    }

    void take(instruction_index i) const {
        paths.code[i]->takes_return_address = RETURN_ADDRESS_TAKEN;
    }

    // One step of a path: what the instruction does to the depth, and
    // where control goes on.
    void follow(instruction_index i, int depth) {
        const stack_node& node = paths.nodes[i];
        const instruction_index after = node.next;
        switch (node.step) {
        case STEP_PUSH:
            visit(after, depth + 2);
            return;
        case STEP_POP:
            if (depth < 2) {
                take(i);
            } else {
                visit(after, depth - 2);
            }
            return;
        case STEP_EXCHANGE_TOP:
            if (depth < 2) take(i);
            visit(after, depth);
            return;
        case STEP_INC_SP: case STEP_DEC_SP: {
            const int moved = node.step == STEP_INC_SP ? depth - 1 : depth + 1;
            if (moved < 0) {
                take(i);
            } else {
                visit(after, moved);
            }
            return;
        }
        case STEP_NEW_STACK: case STEP_RETURN:
            return;
        case STEP_JUMP:
            visit(node.target, depth);
            return;
        case STEP_BRANCH:
            visit(node.target, depth);
            visit(after, depth);
            return;
        default:
            visit(after, depth);
            return;
        }
    }
};

// After a pop took the return address: whether a path pushes a word back
// in its place (pop hl, push hl: a look at the return address) before it
// leaves. Looked for over a stretch of this many instructions.
constexpr std::size_t put_back_steps = 256;

bool puts_back_return_place(return_address_walk& after, instruction_index pop) {
    after.restart();
    after.visit(after.paths.nodes[pop].next, 0);
    for (std::size_t steps = 0; !after.pending.empty() && steps < put_back_steps; ++steps) {
        const auto [i, depth] = after.pending.back();
        after.pending.pop_back();
        const stack_step step = after.paths.nodes[i].step;
        if (depth == 0 && (step == STEP_PUSH || step == STEP_DEC_SP)) return true;
        // Words of the caller's own: this path tells nothing more.
        if (depth < 2 && (step == STEP_POP || step == STEP_EXCHANGE || step == STEP_EXCHANGE_TOP)) {
            continue;
        }
        if (depth == 0 && step == STEP_INC_SP) continue;
        after.follow(i, depth);
    }
    return false;
}

// A pop takes the whole 68000 return address only where it surely meets it
// and leaves it gone.
void mark_sometimes_taken(const return_address_walk& walk) {
    // One walk for every pop's look ahead, cleared between them: each is
    // short, and a fresh one would cost the whole program.
    std::optional<return_address_walk> after;
    for (instruction_index i : walk.visited) {
        if (walk.paths.nodes[i].step != STEP_POP) continue;
        source_item& item = *walk.paths.code[i];
        if (item.takes_return_address == RETURN_ADDRESS_KEPT) continue;
        // Reached with a word of the routine's own on top as well.
        if ((walk.reached[i] & ~3u) != 0 ||
            puts_back_return_place(after ? *after : after.emplace(walk.paths), i)) {
            item.takes_return_address = RETURN_ADDRESS_SOMETIMES;
        }
    }
}

}  // namespace

void find_return_address_takers() {
    for (source_item* item = item_list.head; item; item = item->next) {
        item->takes_return_address = RETURN_ADDRESS_KEPT;
    }
    const stack_paths paths;
    return_address_walk walk(paths);
    for (std::size_t i = 0; i < paths.code.size(); ++i) {
        if (paths.nodes[i].step == STEP_CALL) walk.visit(paths.nodes[i].target, 0);
    }
    while (!walk.pending.empty()) {
        const auto [i, depth] = walk.pending.back();
        walk.pending.pop_back();
        walk.follow(i, depth);
    }
    mark_sometimes_taken(walk);
}

}  // namespace zedmorph
