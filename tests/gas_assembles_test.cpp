// Every example and every golden source, converted with gas and each other
// option, assembles with GNU as in MRI mode without an error or a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/harness.h"
#include "support/process.h"

namespace zedmorph {
namespace {

namespace fs = std::filesystem;

// Ten option sets, each added after gas; the empty set converts with gas alone.
const std::vector<std::vector<std::string>> option_sets = {
    {},        {"turbo"}, {"exs"},   {"exs", "turbo"}, {"smc1"},        {"smc2", "turbo"},
    {"nooriginal"}, {"smc1", "turbo", "nooriginal"}, {"zkart3dhack"}, {"zkart3dhack", "turbo"},
};

// Collects every .z80 file directly under examples, plus the in.z80 of each golden folder; the
// order follows the directory iteration.
std::vector<fs::path> sources() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(ZEDMORPH_SOURCE_DIR "/examples")) {
        if (entry.path().extension() == ".z80") found.push_back(entry.path());
    }
    // A golden entry with no in.z80 inside it is passed over.
    for (const auto& entry : fs::directory_iterator(ZEDMORPH_SOURCE_DIR "/tests/golden")) {
        if (fs::exists(entry.path() / "in.z80")) found.push_back(entry.path() / "in.z80");
    }
    return found;
}

// dir/prog.s assembled into dir/prog.o.
test::process_result assemble(const std::string& dir) {
    // -M puts GNU as in MRI mode, -m68000 limits it to the 68000, and -I lets the output's
    // includes be found in runtime.
    return test::run_process(
        "m68k-linux-gnu-as",
        {"-m68000", "-M", "-I", ZEDMORPH_SOURCE_DIR "/runtime", "-o", dir + "/prog.o", dir + "/prog.s"},
        dir);
}

TEST(GasAssembles, EverySourceWithEveryOption) {
    // The test is skipped, not failed, where the cross assembler cannot be run.
    if (!test::is_on_path("m68k-linux-gnu-as")) GTEST_SKIP() << "m68k-linux-gnu-as is not installed";
    // One folder serves every pair, so each conversion overwrites the prog.s and prog.o of the one
    // before.
    const std::string dir = test::make_temp_dir();
    for (const fs::path& source : sources()) {
        for (const std::vector<std::string>& options : option_sets) {
            // The converter runs in the source's own folder with the bare file name, and writes
            // into the shared folder.
            std::vector<std::string> args{source.filename().string(), dir + "/prog.s", "gas"};
            args.insert(args.end(), options.begin(), options.end());
            std::string label = source.string();
            for (const std::string& o : options) label += " " + o;
            const test::process_result converted =
                test::run_process(ZEDMORPH_BINARY, args, source.parent_path().string());
            ASSERT_EQ(0, converted.status) << label;
            const test::process_result assembled = assemble(dir);
            EXPECT_EQ(0, assembled.status) << label;
            // An empty error stream is what shows the assembly gave no warning as well as no
            // error.
            EXPECT_EQ("", assembled.err) << label;
        }
    }
    fs::remove_all(dir);
}

// A value reached through a chain of 16 equates or more still fits its
// operand, however the chain fans out; a string that names a library entry
// is text.
TEST(GasAssembles, LongEquateChainsAndLibraryNamesInText) {
    if (!test::is_on_path("m68k-linux-gnu-as")) GTEST_SKIP() << "m68k-linux-gnu-as is not installed";
    // e0 is $12345, wider than 16 bits, so neither ld hl nor ld a can hold it as written.
    std::string source = "e0 = $12345\nf0 = $123\n";
    // e16 is 16 links from e0; each f doubles twice, so f1 is 4*$123 and f16 is 4^16*$123, with
    // 4^16 copies of f0 when written out.
    for (int i = 1; i <= 16; ++i) {
        const std::string e = "e" + std::to_string(i - 1);
        const std::string f = "f" + std::to_string(i - 1);
        source += "e" + std::to_string(i) + " = " + e + "\n";
        source += "f" + std::to_string(i) + " = " + f + "+" + f + "+" + f + "+" + f + "\n";
    }
    source += "start: ld hl,e16\n ld a,e16\n ld bc,f16\n ld a,f15\n ret\n";
    // The string holds a library entry's form, which must come out as quoted text.
    source += "text: .db \"mail ti85lib2@0002 now\",0\n";
    const std::string dir = test::make_temp_dir();
    test::write_file(dir + "/in.z80", source);
    const test::process_result converted =
        test::run_process(ZEDMORPH_BINARY, {"in.z80", "prog.s", "gas", "nooriginal"}, dir);
    ASSERT_EQ(0, converted.status);
    const std::string output = test::read_file(dir + "/prog.s");
    EXPECT_NE(std::string::npos, output.find("        dc.b    'mail ti85lib2@0002 now'\n")) << output;
    const test::process_result assembled = assemble(dir);
    EXPECT_EQ(0, assembled.status) << output;
    EXPECT_EQ("", assembled.err) << output;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zedmorph
