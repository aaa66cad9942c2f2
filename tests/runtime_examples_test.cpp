// The examples run under the runtime, plain, turbo and with the other
// options, and end on the screens derived by hand from what they draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runtime_fixture.h"

namespace zedmorph {
namespace {

const std::string blank_row(21, ' ');

std::string rows(std::vector<std::string> text) {
    std::string screen;
    for (std::string& row : text) screen += row + std::string(21 - row.size(), ' ') + "\n";
    for (std::size_t i = text.size(); i < 8; ++i) screen += blank_row + "\n";
    return screen;
}

struct example_row {
    const char* name;
    const char* keys;
    std::string text_screen;
};

// hello: the string at the text cursor, row 0.
// table: D_HL_DECI writes the total 3+1+4+1+5+9+2+6 = 31 in five places,
// then the eight entries follow as digits.
// counter: "Countdown" on row 0; the count at row 2, column 3, in five
// places, ends at 1; one ENTER for each of the five counts and one at the end.
// bounce: the ball runs 3..17 right, turns at 18, 17..3 left, turns at 2,
// 3..17 right, turns at 18 and runs 17..6 left (60 moves): columns 2-5 keep
// '>' and 6-18 '<'; then the count of bounces, 3, in five places after the
// last ball (column 6), so at columns 7-11.
const example_row examples[] = {
    {"hello", "enter\n", rows({"Hello, world!"})},
    {"table", "enter\n", rows({"   3131415926"})},
    {"counter", "enter 6\n", rows({"Countdown", "", "       1"})},
    {"bounce", "enter\n", rows({"  >>>><    3<<<<<<<"})},
};

const std::vector<std::vector<std::string>> option_sets = {
    {}, {"turbo"}, {"exs"}, {"exs", "turbo"}, {"smc1", "smc2", "nooriginal"}, {"turbo", "smc1"},
};

class RuntimeExamples : public test::runtime_run {};

TEST_F(RuntimeExamples, EndOnTheirScreens) {
    test::write_file(dir_ + "/ti85.h", test::read_file(ZEDMORPH_SOURCE_DIR "/examples/ti85.h"));
    for (const example_row& example : examples) {
        const std::string source =
            test::read_file(std::string(ZEDMORPH_SOURCE_DIR "/examples/") + example.name + ".z80");
        for (const std::vector<std::string>& options : option_sets) {
            std::string label = example.name;
            for (const std::string& o : options) label += " " + o;
            const test::process_result result = run(source, options, example.keys);
            EXPECT_EQ(0, result.status) << label << "\n" << result.err;
            EXPECT_EQ(example.text_screen, test::last_text_screen(result.out)) << label;
        }
    }
}

// The LCD is written as 64 rows of 128 pixels; hello's text stands in the
// top 8 pixel rows and in the first 13 cells of 6 pixels.
TEST_F(RuntimeExamples, HelloDrawsOnTheTopRowOfTheLcd) {
    const test::process_result result =
        run(test::read_file(ZEDMORPH_SOURCE_DIR "/examples/hello.z80"), {}, "enter\n");
    const std::size_t lcd = result.out.rfind("lcd\n");
    ASSERT_NE(std::string::npos, lcd);
    const std::string screen = result.out.substr(lcd + 4, 64 * 129);
    bool dark_in_top = false;
    for (int y = 0; y < 64; ++y) {
        const std::string row = screen.substr(static_cast<std::size_t>(y) * 129, 129);
        ASSERT_EQ('\n', row[128]) << y;
        ASSERT_EQ(std::string::npos, row.substr(0, 128).find_first_not_of(".#")) << y;
        const std::size_t dark = row.find('#');
        if (y < 8) {
            dark_in_top = dark_in_top || dark != std::string::npos;
            EXPECT_EQ(std::string::npos, row.find('#', 13 * 6)) << y;
        } else {
            EXPECT_EQ(std::string::npos, dark) << y;
        }
    }
    EXPECT_TRUE(dark_in_top);
}

// --pbm writes the same LCD as an image: "P4", the size, then the 1024
// bytes of VIDEO_MEM, row by row.
TEST_F(RuntimeExamples, PbmImageOfTheLcd) {
    const test::process_result result = run(test::read_file(ZEDMORPH_SOURCE_DIR "/examples/hello.z80"),
                                            {"--pbm", "hello image.pbm"}, "enter\n");
    EXPECT_EQ(0, result.status) << result.err;
    const std::string image = test::read_file(dir_ + "/hello image.pbm");
    const std::string header = "P4\n128 64\n";
    ASSERT_EQ(header.size() + 1024, image.size());
    EXPECT_EQ(header, image.substr(0, header.size()));
    const std::string lcd = result.out.substr(result.out.rfind("lcd\n") + 4, 64 * 129);
    for (std::size_t y = 0; y < 64; ++y) {
        std::string row;
        for (std::size_t x = 0; x < 128; ++x) {
            const auto byte = static_cast<unsigned char>(image[header.size() + y * 16 + x / 8]);
            row += (byte & (0x80u >> (x % 8))) ? '#' : '.';
        }
        EXPECT_EQ(lcd.substr(y * 129, 128), row) << y;
    }
}

}  // namespace
}  // namespace zedmorph
