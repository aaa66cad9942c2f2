// The model's key script, keypad port, arithmetic calls and text dumps.
#include <vector>

#include "support/ti85_model_fixture.h"

namespace zedmorph {
namespace {

// A good script must make keys return 0 and print nothing; a bad one must return -1 with a message
// naming its 1-based line. Key names match in any case, surrounding blanks and CR line ends are
// dropped, and a count must lie in 1..65535, so 65535 passes and 65536 fails.
TEST_F(Ti85Model, KeyScriptErrorsNameTheLine) {
    const struct {
        const char* script;
        int result;
        const char* message;
    } scripts[] = {
        {"enter\nfoo\n", -1, "unknown key foo at line 2\n"},
        {"  ENTER \n\n# a comment\nF1\nUp 3\n2nd\n(-)\n)\n*", 0, ""},
        {"Enter\r\nbanana\r\n", -1, "unknown key banana at line 2\n"},
        {"right 0", -1, "bad count (not from 1 to 65535) in right 0 at line 1\n"},
        {"right x", -1, "bad count (not from 1 to 65535) in right x at line 1\n"},
        {"none 65535\nnone 65536", -1, "bad count (not from 1 to 65535) in none 65536 at line 2\n"},
        {"f6", -1, "unknown key f6 at line 1\n"},
        {"", 0, ""},
    };
    for (const auto& s : scripts) {
        output.clear();
        EXPECT_EQ(s.result, keys(s.script)) << s.script;
        EXPECT_EQ(s.message, output) << s.script;
    }
}

// Makes times CALL_GET_KEY calls with A preset to 0xEE and records A after each, or -1 when the
// call returns anything but TI85_GO_ON, so a call that ends the run shows as -1.
static std::vector<int> get_keys(unsigned times) {
    std::vector<int> codes;
    for (unsigned i = 0; i < times; ++i) {
        ti85_regs regs{0xEE, 0, 0, 0, 0, 0};
        codes.push_back(ti85_call(CALL_GET_KEY, &regs) == TI85_GO_ON ? regs.a : -1);
    }
    return codes;
}

TEST_F(Ti85Model, GetKeyTakesOneEntryACall) {
    // KEY_1 at 0x8001 follows get_key: it holds the code returned while a key is down, and 0 after
    // a none entry or once the script is used up. The entry 2nd 2 gives 0x36 on two calls, then
    // EXIT gives 0x37; after that halt ends the run with TI85_NO_KEYS.
    ASSERT_EQ(0, keys("up\nnone\n2nd 2\n# gap\nEXIT\n"));
    ti85_reset();
    EXPECT_EQ(0, ti85_flat_memory[0x8001]) << "KEY_1: no key is down before one is read";
    EXPECT_EQ((std::vector<int>{0x04}), get_keys(1));
    EXPECT_EQ(0x04, ti85_flat_memory[0x8001]) << "KEY_1 holds the key returned while it is down";
    EXPECT_EQ((std::vector<int>{0x00}), get_keys(1));
    EXPECT_EQ(0, ti85_flat_memory[0x8001]) << "released: the none entry was taken";
    EXPECT_EQ((std::vector<int>{0x36, 0x36, 0x37}), get_keys(3));
    EXPECT_EQ(0x37, ti85_flat_memory[0x8001]);
    EXPECT_EQ((std::vector<int>{0x00}), get_keys(1));
    EXPECT_EQ(0, ti85_flat_memory[0x8001]) << "no key left: none is down";
    EXPECT_EQ(TI85_NO_KEYS, ti85_halt());
}

TEST_F(Ti85Model, GetKeyEndsTheRunAfterPollingPastTheScript) {
    ASSERT_EQ(0, keys("enter"));
    // Out of 1002 calls, index 0 takes enter (0x09). Index 1000 is still a poll past the script
    // returning 0, and index 1001 is the first call that ends the run.
    std::vector<int> codes = get_keys(1002);
    EXPECT_EQ(0x09, codes[0]);
    EXPECT_EQ(0, codes[1000]);
    EXPECT_EQ(-1, codes[1001]);
}

TEST_F(Ti85Model, AStoredKeyComesBeforeTheScript) {
    ASSERT_EQ(0, keys("left"));
    ti85_regs store{0x0F, 0, 0, 0, 0, 0};
    // CALL_STORE_KEY puts A (0x0F) in KEY_0 at 0x8000. The next get_key returns it ahead of the
    // script's left (0x02) and clears KEY_0.
    call(CALL_STORE_KEY, store);
    EXPECT_EQ(0x0F, ti85_flat_memory[0x8000]);
    EXPECT_EQ((std::vector<int>{0x0F, 0x02, 0x00}), get_keys(3));
    EXPECT_EQ(0, ti85_flat_memory[0x8000]) << "KEY_0 is 0 once read";
}

TEST_F(Ti85Model, HaltEndsTheRunOnlyWhenNoKeysAreLeft) {
    // With no script loaded, halt ends the run at once. With a key waiting it only looks, so f1
    // (0x35) is still there for get_key.
    EXPECT_EQ(TI85_NO_KEYS, ti85_halt());
    ASSERT_EQ(0, keys("f1"));
    EXPECT_EQ(TI85_GO_ON, ti85_halt());
    EXPECT_EQ(TI85_GO_ON, ti85_halt()) << "halt takes no key";
    EXPECT_EQ((std::vector<int>{0x35}), get_keys(1));
    EXPECT_EQ(TI85_NO_KEYS, ti85_halt());
}

TEST_F(Ti85Model, PauseShowsTheScreensAndWaitsForEnter) {
    // Pause writes the lcd dump, then the text dump, and takes up, down and enter, leaving f2
    // (0x34). The second pause finds no enter and ends the run with TI85_NO_KEYS.
    ASSERT_EQ(0, keys("up\ndown\nenter\nf2\n"));
    ti85_regs regs{};
    EXPECT_EQ(TI85_GO_ON, call(CALL_OTH_PAUSE, regs));
    EXPECT_EQ(0u, output.find("lcd\n"));
    EXPECT_NE(std::string::npos, output.find("text\n"));
    EXPECT_EQ((std::vector<int>{0x34}), get_keys(1));
    EXPECT_EQ(TI85_NO_KEYS, call(CALL_OTH_PAUSE, regs));
}

TEST_F(Ti85Model, OtherCallsEndOrDoNothing) {
    // The fields are A, BC, DE, HL, the zero flag and carry. Exit ends with TI85_EXIT, while the
    // arrow and busy calls must leave every register as it was.
    ti85_regs regs{1, 2, 3, 4, 0, 1};
    EXPECT_EQ(TI85_EXIT, call(CALL_OTH_EXIT, regs));
    for (enum ti85_call which : {CALL_OTH_ARROW, CALL_BUSY_ON, CALL_BUSY_OFF}) {
        EXPECT_EQ(TI85_GO_ON, call(which, regs));
        EXPECT_EQ(1, regs.a);
        EXPECT_EQ(2, regs.bc);
        EXPECT_EQ(3, regs.de);
        EXPECT_EQ(4, regs.hl);
        EXPECT_EQ(1, regs.carry);
    }
}

struct KeypadCase {
    const char* key;
    unsigned char select, shows;  // the group mask written, the byte read
};

TEST_F(Ti85Model, KeypadPortShowsAKeyInItsGroup) {
    // In each pair, select has the key's group bit cleared and shows has the key's own bit
    // cleared, both active low. For example, up reads 0xF7, bit 3 of group 0, and clear reads
    // 0xBF, bit 6 of group 1. right is checked with select 0x00, every group at once.
    const KeypadCase cases[] = {
        {"down", 0xFE, 0xFE},  {"up", 0xFE, 0xF7},   {"enter", 0xFD, 0xFE}, {"clear", 0xFD, 0xBF},
        {"(-)", 0xFB, 0xFE},   {"3", 0xFB, 0xFD},    {"2", 0xF7, 0xFD},     {"(", 0xF7, 0xEF},
        {"0", 0xEF, 0xFE},     {"7", 0xEF, 0xF7},    {"sto", 0xDF, 0xFD},   {"alpha", 0xDF, 0x7F},
        {"f5", 0xBF, 0xFE},    {"f1", 0xBF, 0xEF},   {"2nd", 0xBF, 0xDF},   {"exit", 0xBF, 0xBF},
        {"more", 0xBF, 0x7F},  {"right", 0x00, 0xFB},
    };
    for (const KeypadCase& c : cases) {
        ASSERT_EQ(0, keys(c.key));
        // The inverted mask selects every group but the key's own, or none for right, so that read
        // gives 0xFF without taking the key. The read under the right mask takes it, so the third
        // read is 0xFF again.
        ti85_port_out(1, static_cast<unsigned char>(~c.select));
        EXPECT_EQ(0xFF, ti85_port_in(1)) << c.key << ": another group is selected";
        ti85_port_out(1, c.select);
        EXPECT_EQ(c.shows, ti85_port_in(1)) << c.key;
        EXPECT_EQ(0xFF, ti85_port_in(1)) << c.key << ": seen once";
    }
}

TEST_F(Ti85Model, KeypadReadTakesANoneEntry) {
    // Port 1 reads give left (0xFD in group 0), then none (0xFF, taken like a key), then left
    // again, then 0xFF with the script used up.
    ASSERT_EQ(0, keys("left\nnone\nleft"));
    ti85_port_out(1, 0xFE);
    EXPECT_EQ((std::vector<int>{0xFD, 0xFF, 0xFD, 0xFF}),
              (std::vector<int>{ti85_port_in(1), ti85_port_in(1), ti85_port_in(1), ti85_port_in(1)}));
    EXPECT_EQ(0, ti85_port_in(5)) << "other ports read 0";
}

// CALL_UNPACK_HL divides HL by 10 whatever A holds, so 12345 gives 1234 remainder 5.
// CALL_UNPACK_HL_2 divides HL by A, so 1000/7 gives 142 remainder 6 and 5/200 gives 0 remainder 5.
// With A of 0 the expected result is quotient 0xFFFF with HL's low byte as the remainder. BC must
// come back untouched.
TEST_F(Ti85Model, UnpackDividesHl) {
    const struct {
        enum ti85_call which;
        unsigned short hl;
        unsigned char a;
        unsigned short quotient;
        unsigned char remainder;
    } cases[] = {
        {CALL_UNPACK_HL, 12345, 0, 1234, 5},   {CALL_UNPACK_HL, 0, 9, 0, 0},
        {CALL_UNPACK_HL, 65535, 0, 6553, 5},   {CALL_UNPACK_HL_2, 1000, 7, 142, 6},
        {CALL_UNPACK_HL_2, 65535, 255, 257, 0}, {CALL_UNPACK_HL_2, 5, 200, 0, 5},
        {CALL_UNPACK_HL_2, 0x1264, 0, 0xFFFF, 0x64},
    };
    for (const auto& c : cases) {
        ti85_regs regs{c.a, 0x1111, 0x2222, c.hl, 0, 0};
        call(c.which, regs);
        EXPECT_EQ(c.quotient, regs.hl) << c.hl << "/" << int(c.a);
        EXPECT_EQ(c.remainder, regs.a) << c.hl << "/" << int(c.a);
        EXPECT_EQ(0x1111, regs.bc);
    }
}

TEST_F(Ti85Model, CompareGivesTheFlagsOfHlMinusDe) {
    const struct {
        unsigned short hl, de;
        unsigned char zero, carry;
    } cases[] = {{5, 5, 1, 0}, {4, 5, 0, 1}, {6, 5, 0, 0}, {0x8000, 0x7FFF, 0, 0}, {0, 0xFFFF, 0, 1}};
    for (const auto& c : cases) {
        ti85_regs regs{0x42, 0x1234, c.de, c.hl, 7, 7};
        call(CALL_CP_HL_DE, regs);
        EXPECT_EQ(c.zero, regs.zero) << c.hl << " " << c.de;
        EXPECT_EQ(c.carry, regs.carry) << c.hl << " " << c.de;
        EXPECT_EQ(c.hl, regs.hl);
        EXPECT_EQ(c.de, regs.de);
        EXPECT_EQ(0x42, regs.a);
    }
}

TEST_F(Ti85Model, LoadHlFromMemoryLowByteFirst) {
    ti85_flat_memory[0x9000] = 0x34;
    ti85_flat_memory[0x9001] = 0x12;
    ti85_regs regs{0, 0, 0, 0x9000, 0, 0};
    // 0x34 at 0x9000 and 0x12 at 0x9001 give HL 0x1234, low byte first; A ends holding that low
    // byte.
    call(CALL_LD_HL_MHL, regs);
    EXPECT_EQ(0x1234, regs.hl);
    EXPECT_EQ(0x34, regs.a);
}

TEST_F(Ti85Model, ScreensDumpTheLcdAndTheTextMemory) {
    ti85_flat_memory[0xFC00] = 0xA0;         // top left: two pixels
    ti85_flat_memory[0xFC00 + 1023] = 0x01;  // bottom right
    ti85_flat_memory[0x80DF] = 'H';
    ti85_flat_memory[0x80DF + 1] = 0x05;     // not printable
    ti85_flat_memory[0x80DF + 167] = '~';
    // The LCD is 1024 bytes from 0xFC00, 16 bytes a row, most significant bit leftmost, so 0xA0
    // (1010 0000) shows as #.#. Text memory is 21 columns by 8 rows from 0x80DF, so offset 167 is
    // row 7, column 20. The byte 0x05 is shown as '.'.
    ti85_write_screens();
    // Built by appending: g++ 12 at -O2 sees a false -Warray-bounds in
    // operator+ on short string literals.
    std::string expected = "lcd\n#.#";
    expected.append(125, '.').append("\n");
    for (int row = 1; row < 63; ++row) expected.append(128, '.').append("\n");
    expected.append(127, '.').append("#\ntext\nH.");
    expected.append(19, ' ').append("\n");
    for (int row = 1; row < 7; ++row) expected.append(21, ' ').append("\n");
    expected.append(20, ' ').append("~\n");
    EXPECT_EQ(expected, output);
}

TEST_F(Ti85Model, StateLineInUpperCaseHex) {
    ti85_regs regs{0x0A, 0x1234, 0xABCD, 0x0000, 1, 0};
    // IX and IY come as arguments, and the zero and carry fields of regs are not printed.
    ti85_write_state(&regs, 0xFFFF, 0x8346);
    EXPECT_EQ("A=0A BC=1234 DE=ABCD HL=0000 IX=FFFF IY=8346\n", output);
}

TEST_F(Ti85Model, MemoryDumpSixteenBytesALine) {
    for (unsigned i = 0; i < 18; ++i) ti85_flat_memory[0x8100 + i] = static_cast<unsigned char>(i * 17);
    ti85_flat_memory[0xFFFF] = 0xC3;
    // 18 bytes from 0x8100 make one full line of 16 and one of 2. Two bytes from 0xFFFF wrap,
    // taking the second from address 0 on the same line. A count of 0 prints nothing.
    ti85_write_memory(0x8100, 18);
    ti85_write_memory(0xFFFF, 2);
    ti85_write_memory(0x8100, 0);
    EXPECT_EQ("mem 8100: 00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF\n"
              "mem 8110: 10 21\n"
              "mem FFFF: C3 00\n",
              output);
}

}  // namespace
}  // namespace zedmorph
