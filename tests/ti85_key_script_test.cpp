// The key script as the model's input: the key state, the next key and the
// reads a held key stays down for.
#include "support/ti85_model_fixture.h"

namespace zedmorph {
namespace {

struct key_state {
    int left;
    int code;
    int held;
    bool operator==(const key_state&) const = default;
};

// Presets code to 0xEE and held to -1, values the model must overwrite, so a call that leaves them
// alone shows as a mismatch; left is what ti85_key_state returns, 0 once the script is used up.
key_state state_now() {
    unsigned char code = 0xEE;
    int held = -1;
    int left = ti85_key_state(&code, &held);
    return {left, code, held};
}

TEST_F(Ti85Model, TheKeyScriptGivesTheKeyStateEntryByEntry) {
    // The script holds up twice, a comment line, an empty line, none, and left held for 2 reads.
    // ti85_key_state only looks, while ti85_next_key and ti85_held_key_read move on.
    ASSERT_EQ(0, keys("up 2\n# a comment\n\nnone\nleft hold 2\n"));
    EXPECT_EQ((key_state{1, 0x04, 0}), state_now());
    EXPECT_EQ((key_state{1, 0x04, 0}), state_now()) << "asking takes nothing";
    ti85_next_key();
    EXPECT_EQ((key_state{1, 0x04, 0}), state_now()) << "the second press of up";
    ti85_next_key();
    EXPECT_EQ((key_state{1, 0x00, 0}), state_now()) << "none, past the comment and the empty line";
    ti85_next_key();
    EXPECT_EQ((key_state{1, 0x02, 1}), state_now());
    ti85_held_key_read();
    EXPECT_EQ((key_state{1, 0x02, 1}), state_now()) << "held for one more read";
    ti85_held_key_read();
    EXPECT_EQ(0, state_now().left) << "the script is used up";
}

TEST_F(Ti85Model, TheNextKeyTakesAHeldKeyWhole) {
    // One ti85_next_key passes over all 30 reads of the held f1 at once and lands on exit, code
    // 0x37.
    ASSERT_EQ(0, keys("f1 hold 30\nexit"));
    ti85_next_key();
    EXPECT_EQ((key_state{1, 0x37, 0}), state_now());
}

TEST_F(Ti85Model, ABadScriptLeavesNoKeys) {
    ASSERT_EQ(-1, keys("up\nbanana\n"));
    EXPECT_EQ(0, state_now().left);
    EXPECT_EQ("unknown key banana at line 2\n", output);
}

}  // namespace
}  // namespace zedmorph
