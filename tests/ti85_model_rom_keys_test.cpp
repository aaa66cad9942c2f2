// The model's rules for what real programs meet: keys held for a number of
// keypad reads, inverse text, the restarts and the count of ROM uses.
#include <vector>

#include "support/ti85_model_fixture.h"

namespace zedmorph {
namespace {

std::vector<int> port_reads(unsigned times) {
    std::vector<int> bytes;
    for (unsigned i = 0; i < times; ++i) bytes.push_back(ti85_port_in(1));
    return bytes;
}

// "down" is bit 0 of group 0; every read counts against the hold, and only
// a read that selects group 0 sees the key.
TEST_F(Ti85Model, AHeldKeyCountsEveryKeypadRead) {
    ASSERT_EQ(0, keys("down hold 3\nleft\n"));
    ti85_port_out(1, 0xFE);
    EXPECT_EQ(0xFE, ti85_port_in(1)) << "read 1: group 0 selected";
    EXPECT_EQ(0x01, ti85_flat_memory[0x8001]) << "KEY_1: the key is down";
    ti85_port_out(1, 0xFD);
    EXPECT_EQ(0xFF, ti85_port_in(1)) << "read 2: another group, still counted";
    ti85_port_out(1, 0xFE);
    EXPECT_EQ((std::vector<int>{0xFE, 0xFD, 0xFF}), port_reads(3)) << "read 3 ends the hold; then left, once";
}

TEST_F(Ti85Model, GetKeyTakesAHeldKeyWhole) {
    ASSERT_EQ(0, keys("UP HOLD 50\nenter"));
    ti85_regs regs{};
    call(CALL_GET_KEY, regs);
    EXPECT_EQ(0x04, regs.a);
    call(CALL_GET_KEY, regs);
    EXPECT_EQ(0x09, regs.a);
}

TEST_F(Ti85Model, HoldNeedsItsNumberOfReads) {
    const struct {
        const char* script;
        int result;
    } scripts[] = {
        {"right hold 1", 0}, {"Right Hold 65535", 0}, {"right\thold\t7", 0}, {"right hold", -1},
        {"right hold 0", -1}, {"right hold x", -1},   {"right holds 2", -1}, {"right hold 65536", -1},
    };
    for (const auto& s : scripts) {
        output.clear();
        EXPECT_EQ(s.result, keys(s.script)) << s.script;
    }
}

// Bit 3 of (IY+5), the text flags at $834B: the whole cell turns over.
TEST_F(Ti85Model, InverseTextIsLightOnDark) {
    ti85_flat_memory[0x834B] = 0x08;
    set_cursor(1, 2);
    ti85_regs regs{'A', 0, 0, 0, 0, 0};
    call(CALL_TX_CHARPUT, regs);
    const std::vector<std::string> inverse_a{"#...##", ".###.#", ".###.#", ".....#",
                                             ".###.#", ".###.#", ".###.#", "######"};
    for (unsigned y = 0; y < 8; ++y) EXPECT_EQ(inverse_a[y], lcd_row(12, 8 + y, 6)) << "pixel row " << y;
    EXPECT_EQ('A', ti85_flat_memory[0x80DF + 21 + 2]);
    ti85_flat_memory[0x834B] = 0xF7;  // the other bits leave the text normal
    regs.a = ' ';
    call(CALL_TX_CHARPUT, regs);
    EXPECT_EQ("......", lcd_row(18, 8, 6));
}

TEST_F(Ti85Model, OnlyTheVariableSearchRestartReturns) {
    EXPECT_EQ(1, ti85_restart(0x10));
    for (unsigned char address : {0x00, 0x08, 0x18, 0x20, 0x28, 0x30, 0x38})
        EXPECT_EQ(0, ti85_restart(address)) << int(address);
}

TEST_F(Ti85Model, RomUsesAreCountedWithTheFirstPlace) {
    EXPECT_EQ(0ul, ti85_rom_use_count(nullptr));
    ti85_rom_use(0x9004);
    ti85_rom_use(0x9010);
    ti85_rom_use(0x9004);
    unsigned long first = 0;
    EXPECT_EQ(3ul, ti85_rom_use_count(&first));
    EXPECT_EQ(0x9004ul, first);
    ti85_reset();
    EXPECT_EQ(0ul, ti85_rom_use_count(&first)) << "a run starts with none";
}

}  // namespace
}  // namespace zedmorph
