// The fixture of the tests that run converted programs under the runtime:
// they skip, saying why, when the runtime or the cross tools are missing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/process.h"

namespace zedmorph::test {

class runtime_run : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ZEDMORPH_RUNTIME_BUILT) {
            GTEST_SKIP() << "the TI-85 runtime was not built (m68k-linux-gnu-as or -ar missing)";
        }
        for (const char* tool : {"m68k-linux-gnu-as", "m68k-linux-gnu-ld", "qemu-m68k"}) {
            if (!is_on_path(tool)) GTEST_SKIP() << tool << " is not installed";
        }
        dir_ = make_temp_dir();
    }
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // zedmorph-run on source (written as prog.z80) with the converter's
    // options and then the run's own words; keys on standard input.
    process_result run(const std::string& source, std::vector<std::string> words,
                       const std::string& keys = "") {
        write_file(dir_ + "/prog.z80", source);
        words.insert(words.begin(), "prog.z80");
        if (!keys.empty()) {
            words.push_back("--keys");
            words.push_back("-");
        }
        return run_process(ZEDMORPH_RUN, words, dir_, keys);
    }

    std::string dir_;
};

// The last text screen of a run's output: its 8 lines of 21 characters.
inline std::string last_text_screen(const std::string& out) {
    const std::size_t at = out.rfind("text\n");
    return at == std::string::npos ? "<no text screen>" : out.substr(at + 5, 8 * 22);
}

// The last memory dump lines of a run's output.
inline std::string dump_lines(const std::string& out) {
    const std::size_t at = out.find("mem ");
    return at == std::string::npos ? "<no dump>" : out.substr(at);
}

}  // namespace zedmorph::test
