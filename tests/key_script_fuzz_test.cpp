// Key scripts made of random pieces of real entries and of hostile bytes:
// every one is taken whole or refused with exactly one message line that
// names a line of the script.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ti85_model_fixture.h"

namespace zedmorph {
namespace {

// A fixed generator, so that a failure is repeated by the next run.
struct xorshift {
    std::uint32_t state = 0x2545F491u;
    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
};

const std::vector<std::string> pieces = {
    "enter", "ENTER", "none", "2nd", "(-)", "f5", "up", "0", "9", " ", "\t", "\r", "\n", "#",
    "1", "65535", "65536", "0", "00", "99999999999999999999", "-1", "x", "\x1b[2J", "\x7f",
    "\xff", std::string(1, '\0'), "banana", "enter 0", "enter 3", "\n\n",
};

// The message's line number, or 0 when the message is not of the two forms.
unsigned long message_line(const std::string& message) {
    const bool unknown = message.rfind("unknown key ", 0) == 0;
    const bool count = message.rfind("bad count (not from 1 to 65535) in ", 0) == 0;
    const std::size_t at = message.rfind(" at line ");
    if ((!unknown && !count) || at == std::string::npos || message.back() != '\n') return 0;
    const std::string digits = message.substr(at + 9, message.size() - at - 10);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoul(digits);
}

TEST_F(Ti85Model, RandomKeyScriptsAreTakenOrRefusedWithOneLine) {
    xorshift random;
    int taken = 0, refused = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string script;
        const std::size_t count = random.below(12);
        for (std::size_t i = 0; i < count; ++i) script += pieces[random.below(pieces.size())];
        std::size_t lines = 1;
        for (char c : script) lines += c == '\n';
        output.clear();
        const int result = keys(script);
        if (result == 0) {
            ++taken;
            EXPECT_EQ("", output) << round;
            continue;
        }
        ++refused;
        ASSERT_EQ(-1, result) << round;
        const unsigned long line = message_line(output);
        EXPECT_GE(line, 1u) << round << ": " << output;
        EXPECT_LE(line, lines) << round << ": " << output;
        // The one line is the last thing written: nothing after its end.
        EXPECT_EQ(output.find('\n'), output.size() - 1) << round;
    }
    // Both ends are reached, many times.
    EXPECT_GT(taken, 500);
    EXPECT_GT(refused, 500);
}

}  // namespace
}  // namespace zedmorph
