// Golden pairs: every directory under tests/golden holds a source `in.z80`
// (and any include files it reads), the options in `args`, and what the run
// must give: `expected.asm` (the output file; absent when none may be
// created), `expected.console` (the console after the banner) and, when it is
// not 0, the exit status in `status`. Each case runs the real binary in a
// copy of its directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/harness.h"

namespace zedmorph::test {
namespace {

namespace fs = std::filesystem;

const fs::path golden_root = fs::path(ZEDMORPH_SOURCE_DIR) / "tests" / "golden";

std::vector<std::string> golden_cases() {
    std::vector<std::string> names;
    if (!fs::exists(golden_root)) return names;
    for (const auto& entry : fs::directory_iterator(golden_root)) {
        if (fs::exists(entry.path() / "in.z80")) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, ConvertsAsExpected) {
    const fs::path source = golden_root / GetParam();
    const std::string dir = make_temp_dir();
    fs::copy(source, dir, fs::copy_options::recursive);

    std::vector<std::string> args{"in.z80", "out.asm"};
    if (fs::exists(source / "args")) {
        for (const std::string& w : words_of(read_file((source / "args").string()))) {
            args.push_back(w);
        }
    }
    std::string console;
    const int status = run_binary_in(dir, args, console);

    int expected_status = 0;
    if (fs::exists(source / "status")) {
        expected_status = std::stoi(read_file((source / "status").string()));
    }
    EXPECT_EQ(expected_status, status);
    if (fs::exists(source / "expected.console")) {
        EXPECT_EQ(read_file((source / "expected.console").string()), after_banner(console));
    }
    const std::string out = dir + "/out.asm";
    if (fs::exists(source / "expected.asm")) {
        ASSERT_TRUE(file_exists(out));
        EXPECT_EQ(read_file((source / "expected.asm").string()), read_file(out));
    } else {
        EXPECT_FALSE(file_exists(out));
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(golden_cases()),
                         [](const auto& info) { return info.param; });

// A moved or misnamed directory would otherwise leave nothing to compare and
// pass in silence.
TEST(GoldenCases, AreFound) { EXPECT_FALSE(golden_cases().empty()) << golden_root; }

}  // namespace
}  // namespace zedmorph::test
