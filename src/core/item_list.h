// The whole program as one doubly linked list of parsed items, in source
// order. The parser appends, the analysis passes annotate and insert padding,
// the writer and translator read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/source_origin.h"
#include "core/text_arena.h"

namespace zedmorph {

enum item_kind : std::uint8_t {
    ITEM_LINE = 0,
    ITEM_LABEL = 1,
    ITEM_COMMENT = 2,
    ITEM_INSTRUCTION = 3,
    ITEM_DB_VALUE = 5,
    ITEM_DB_STRING = 6,
    ITEM_DW_VALUE = 8,
    ITEM_EQUATE = 9,
};

// Which Z80 flags an instruction writes.
enum flag_set : std::int8_t { FLAGS_NONE = 0, FLAGS_CARRY = 1, FLAGS_ALL = 3 };

// What the address register mirroring a pair holds, as one instruction sees it.
enum pair_addr_state : std::int8_t {
    PAIR_ADDR_UNKNOWN = 0,
    PAIR_ADDR_VALID = 1,
    PAIR_ADDR_CARRIED = 2,
    PAIR_ADDR_SET = 3,
    PAIR_ADDR_FOLLOW = 4,
};

// One entry per 68000 data register number; 2 to 6 are the pairs.
using pair_array = std::array<std::int8_t, 8>;

// A pair_array kept in as few bits as its values need (each from 0 up to
// 2^bits - 1), since every instruction carries two of them; it reads and
// writes like the array, an entry at a time or whole.
template <unsigned bits>
class packed_pair_array {
    static constexpr std::size_t entries = 8;
    static constexpr std::size_t bytes = (entries * bits + 7) / 8;
    static constexpr std::uint32_t mask = (1u << bits) - 1;
    std::array<std::uint8_t, bytes> bytes_{};

    std::uint32_t word() const {
        std::uint32_t w = 0;
        for (std::size_t i = 0; i < bytes; ++i) w |= std::uint32_t{bytes_[i]} << (8 * i);
        return w;
    }
    void set_word(std::uint32_t w) {
        for (std::size_t i = 0; i < bytes; ++i) bytes_[i] = static_cast<std::uint8_t>(w >> (8 * i));
    }

public:
    class reference {
    public:
        reference(packed_pair_array& owner, std::size_t r) : owner_(owner), r_(r) {}
        operator std::int8_t() const { return owner_.get(r_); }
        reference& operator=(std::int8_t value) {
            owner_.set(r_, value);
            return *this;
        }
        reference& operator=(const reference& other) { return *this = static_cast<std::int8_t>(other); }

    private:
        packed_pair_array& owner_;
        std::size_t r_;
    };

    // Reads the entries in order, by value.
    class const_iterator {
    public:
        const_iterator(const packed_pair_array& owner, std::size_t r) : owner_(&owner), r_(r) {}
        std::int8_t operator*() const { return owner_->get(r_); }
        const_iterator& operator++() {
            ++r_;
            return *this;
        }
        bool operator==(const const_iterator& other) const = default;

    private:
        const packed_pair_array* owner_;
        std::size_t r_;
    };

    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, entries}; }

    std::int8_t get(std::size_t r) const {
        return static_cast<std::int8_t>((word() >> (r * bits)) & mask);
    }
    void set(std::size_t r, std::int8_t value) {
        const std::uint32_t shift = static_cast<std::uint32_t>(r * bits);
        set_word((word() & ~(mask << shift)) |
                 ((static_cast<std::uint32_t>(value) & mask) << shift));
    }

    std::int8_t operator[](std::size_t r) const { return get(r); }
    reference operator[](std::size_t r) { return {*this, r}; }
    static constexpr std::size_t size() { return entries; }
    void fill(std::int8_t value) {
        for (std::size_t r = 0; r < entries; ++r) set(r, value);
    }
    packed_pair_array& operator=(const pair_array& values) {
        for (std::size_t r = 0; r < entries; ++r) set(r, values[r]);
        return *this;
    }
    operator pair_array() const {
        pair_array values{};
        for (std::size_t r = 0; r < entries; ++r) values[r] = get(r);
        return values;
    }
};

// What an instruction is, decoded once when it is read, so that no later
// stage tells it from its text again. The z80 floor defines these enums and
// fills the fields (z80/instruction.h); zero is "nothing" in each.
enum mnemonic_id : std::uint8_t;
enum condition_id : std::uint8_t;
enum operand_kind : std::uint8_t;
enum byte_part : std::int8_t;

// Packed into two bytes, as every instruction item carries two.
struct operand_shape {
    operand_kind kind{};
    std::int8_t reg : 4 = -1;  // data register; for an indirect operand also the address register
    byte_part part : 3 = byte_part{-1};
    // Written as something no instruction takes (an ampersand alone or
    // before a register name).
    bool malformed : 1 = false;
};

// The one-byte fields follow the texts, so that kind packs with them. The
// texts live in the run's arena (item_texts) and do not change once made.
struct source_item {
    source_item* next = nullptr;
    source_item* prev = nullptr;
    item_text text;
    item_text operand1;
    item_text operand2;
    // The source line that made the item, for the warnings it may raise.
    source_origin origin;
    // On a label item, under fast: control reaches the label only by falling
    // into it or by the jumps that name it (analysis/closed_labels.h).
    bool closed_label = false;
    item_kind kind = ITEM_LINE;

    // The analysis marks, as bit-fields since every item carries them:
    // the flag sets (FLAGS_NONE to FLAGS_ALL; flags_read is -1 for a
    // transfer of control) and the 0/1 marks.
    // Flag liveness.
    std::int8_t flags_written : 3 = 0;
    std::int8_t flags_read : 3 = 0;
    std::uint8_t flags_in_ccr : 1 = 0;
    std::uint8_t ccr_valid_on_entry : 1 = 0;
    std::uint8_t save_flags : 1 = 0;
    // The instruction keeps flags that the Z80 keeps and a later instruction
    // may read: its translation takes them from the flag word.
    std::uint8_t keep_flags : 1 = 0;
    // Under fast: the 68000 extend bit holds the Z80 carry when the
    // instruction starts, so a rotate or an addition through the carry need
    // not load it from the flag word.
    std::uint8_t carry_in_extend : 1 = 0;
    // Self-modifying code reaches the operand bytes of this instruction (as
    // label+1 or label+2): its translation keeps them at the patched place.
    std::uint8_t operand_patched : 1 = 0;
    // The instruction takes the return address that the call into its
    // routine pushed (a return_address_take).
    std::uint8_t takes_return_address : 2 = 0;

    // The decoded instruction.
    mnemonic_id mnemonic{};
    condition_id condition{};
    operand_shape shape1;
    operand_shape shape2;

    // Register-pair tracking: whether the instruction uses a pair as a
    // pointer (0/1), and the pair_addr_state of each pair's address register.
    packed_pair_array<1> pairs_addressed;
    packed_pair_array<3> pair_address_state;
};

// The list owns its items and, through the arena, their texts. The items
// live in a pool so that their addresses stay fixed while the list is
// linked and relinked around them; a removed item is
// only unlinked, which keeps every removal O(1) and every pointer valid.
// The pool is a series of blocks, each filled up to the capacity reserved
// for it and never grown, so its items never move; large blocks keep the
// allocator's overhead per item (a deque's 512-byte blocks hold three) small.
struct program_list {
    source_item* head = nullptr;
    source_item* tail = nullptr;
    std::vector<std::vector<source_item>> pool;
    // Moves on with every insertion, removal and clearing, and never goes
    // back: what is worked out from the list holds while this stays the same.
    std::uint64_t changes = 0;

    void clear();
};

inline program_list item_list;

// Makes an item and links it between the adjacent prev and next; none for
// prev makes it the head, none for next the tail.
source_item* item_insert(item_kind kind, std::string_view text, std::string_view operand1,
                         std::string_view operand2, source_item* prev, source_item* next);

source_item* item_append(item_kind kind, std::string_view text, std::string_view operand1 = {},
                         std::string_view operand2 = {});

void item_remove(source_item* item);

}  // namespace zedmorph
