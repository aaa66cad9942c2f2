// Golden pairs: every directory under tests/golden holds a source `in.z80`
// (and any include files it reads), the options in `args`, and what the run
// must give: `expected.asm` (the output file; absent when none may be
// created), `expected.console` (the console after the banner) and, when it is
// not 0, the exit status in `status`. A source converted with several option
// sets stands once, with one subdirectory per set holding `args` and the
// expected files (tests/golden/loads/smc1 is the case loads_smc1). Each case
// runs the real binary in a copy of its files. tests/regenerate-golden.py
// rewrites the expected files from the binary, for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "support/harness.h"

namespace zedmorph::test {
namespace {

namespace fs = std::filesystem;

const fs::path golden_root = fs::path(ZEDMORPH_SOURCE_DIR) / "tests" / "golden";

// A case is a directory with expected files; its source stands in it or, for
// an option set, in the directory above. Cases are named by their path from
// the root, "/" written "_".
struct golden_case {
    std::string name;
    fs::path dir;
    fs::path source_dir;
};

std::vector<golden_case> golden_cases() {
    std::vector<golden_case> cases;
    if (!fs::exists(golden_root)) return cases;
    for (const auto& entry : fs::recursive_directory_iterator(golden_root)) {
        const fs::path dir = entry.path();
        if (!entry.is_directory() || !fs::exists(dir / "expected.console")) continue;
        const fs::path source_dir = fs::exists(dir / "in.z80") ? dir : dir.parent_path();
        std::string name = fs::relative(dir, golden_root).generic_string();
        std::replace(name.begin(), name.end(), '/', '_');
        cases.push_back({name, dir, source_dir});
    }
    std::sort(cases.begin(), cases.end(),
              [](const golden_case& a, const golden_case& b) { return a.name < b.name; });
    return cases;
}

void PrintTo(const golden_case& c, std::ostream* out) { *out << c.name; }

// The source directory's files, then the case's own over them.
void copy_case(const golden_case& c, const std::string& to) {
    if (c.source_dir != c.dir) {
        for (const auto& entry : fs::directory_iterator(c.source_dir)) {
            if (entry.is_regular_file()) fs::copy(entry.path(), to);
        }
    }
    fs::copy(c.dir, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

class Golden : public ::testing::TestWithParam<golden_case> {};

TEST_P(Golden, ConvertsAsExpected) {
    const fs::path source = GetParam().dir;
    const std::string dir = make_temp_dir();
    copy_case(GetParam(), dir);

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
                         [](const auto& info) { return info.param.name; });

// A moved or misnamed directory would otherwise leave nothing to compare and
// pass in silence.
TEST(GoldenCases, AreFound) { EXPECT_FALSE(golden_cases().empty()) << golden_root; }

}  // namespace
}  // namespace zedmorph::test
