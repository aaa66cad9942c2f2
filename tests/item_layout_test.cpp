// The packed fields of an item: every entry reads back what was written
// into it, however the fields share their bytes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "core/item_list.h"
#include "z80/operand.h"

namespace zedmorph {
namespace {

// The program's largest table; its size sets the memory of a large run.
TEST(ItemLayout, AnItemTakesAtMostSixtyFourBytes) {
    // Checked at run time, so a layout that grows past the bound fails this test rather than the
    // build.
    EXPECT_LE(sizeof(source_item), 64u);
}

TEST(ItemLayout, PairStatesReadAndWriteLikeAnArray) {
    // The conversion below yields eight entries, each written through operator[]; states 2, 3 and
    // 6, 7 sit side by side, so a write that spilled into a neighbour would show as a wrong value
    // in the compared array.
    packed_pair_array<3> states;
    states[2] = PAIR_ADDR_FOLLOW;
    states[3] = PAIR_ADDR_VALID;
    states[6] = PAIR_ADDR_SET;
    states[7] = PAIR_ADDR_CARRIED;
    // Entries never written read 0, so a packed array starts out all zero.
    EXPECT_EQ((pair_array{0, 0, 4, 1, 0, 0, 3, 2}), static_cast<pair_array>(states));
    // Copying one entry into another and then overwriting entry 3 must leave entry 7 as it was.
    states[2] = states[6];
    states[3] = PAIR_ADDR_UNKNOWN;
    EXPECT_EQ(PAIR_ADDR_SET, states[2]);
    EXPECT_EQ(PAIR_ADDR_UNKNOWN, states[3]);
    EXPECT_EQ(PAIR_ADDR_CARRIED, states[7]);
    states.fill(PAIR_ADDR_FOLLOW);
    for (std::size_t r = 0; r < states.size(); ++r) EXPECT_EQ(PAIR_ADDR_FOLLOW, states[r]) << r;
    // A whole pair_array can be assigned in one step, and the conversion also works through a
    // const reference.
    states = pair_array{4, 3, 2, 1, 0, 1, 2, 3};
    const packed_pair_array<3>& read_only = states;
    EXPECT_EQ((pair_array{4, 3, 2, 1, 0, 1, 2, 3}), static_cast<pair_array>(read_only));
}

TEST(ItemLayout, PointerMarksTakeOneBitEach) {
    // With width 1 only 0 and 1 fit; setting every other entry shows that neighbouring bits stay
    // apart.
    packed_pair_array<1> marks;
    for (std::size_t r = 0; r < marks.size(); r += 2) marks[r] = 1;
    EXPECT_EQ((pair_array{1, 0, 1, 0, 1, 0, 1, 0}), static_cast<pair_array>(marks));
    // Clearing one bit and setting the next checks that a write touches only its own entry, in
    // both directions.
    marks[4] = 0;
    marks[5] = 1;
    EXPECT_EQ((pair_array{1, 0, 1, 0, 0, 1, 1, 0}), static_cast<pair_array>(marks));
}

TEST(ItemLayout, AnalysisMarksKeepTheirRanges) {
    // Each field is written near the top of its range and read back; flags_read keeps -1, and
    // fields left unwritten read 0 in a default-constructed item.
    source_item item;
    item.flags_written = FLAGS_ALL;
    item.flags_read = -1;
    item.takes_return_address = 2;
    item.keep_flags = 1;
    item.operand_patched = 1;
    item.closed_label = true;
    item.pair_value_dead = 1;
    EXPECT_EQ(FLAGS_ALL, item.flags_written);
    EXPECT_EQ(-1, item.flags_read);
    EXPECT_EQ(2, item.takes_return_address);
    EXPECT_EQ(1, item.keep_flags);
    EXPECT_EQ(1, item.operand_patched);
    EXPECT_EQ(0, item.save_flags);
    EXPECT_EQ(0, item.carry_in_extend);
    EXPECT_EQ(0, item.flags_in_ccr);
    EXPECT_TRUE(item.closed_label);
    EXPECT_EQ(1, item.pair_value_dead);
    EXPECT_EQ(0, item.tail_call);
}

TEST(ItemLayout, OperandShapesKeepRegistersAndParts) {
    // Every register_map entry must decode to the kind, register and part it lists, and must not
    // be marked malformed.
    for (const register_record& r : register_map) {
        const operand_shape shape = decode_operand(r.name);
        EXPECT_EQ(r.kind, shape.kind) << r.name;
        EXPECT_EQ(r.reg, shape.reg) << r.name;
        EXPECT_EQ(r.part, shape.part) << r.name;
        EXPECT_FALSE(shape.malformed) << r.name;
    }
    // A plain number names no register: reg is -1 and part is PART_NONE, while a lone "&" is
    // malformed.
    const operand_shape value = decode_operand("5");
    EXPECT_EQ(-1, value.reg);
    EXPECT_EQ(PART_NONE, value.part);
    EXPECT_TRUE(decode_operand("&").malformed);
}

}  // namespace
}  // namespace zedmorph
