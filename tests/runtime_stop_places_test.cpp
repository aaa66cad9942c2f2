// Every stop of a converted program, and every message of the assembler or
// the linker, names the Z80 source file and line, as the user named them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/runtime_fixture.h"

namespace zedmorph {
namespace {

class RuntimeStopPlaces : public test::runtime_run {
protected:
    // zedmorph-run with words in dir_, TMPDIR there too, keys on standard
    // input.
    test::process_result run_words(const std::vector<std::string>& words, const std::string& keys = "") {
        std::vector<std::string> argv = {ZEDMORPH_RUN};
        argv.insert(argv.end(), words.begin(), words.end());
        test::process_options options;
        options.dir = dir_;
        options.input = keys;
        options.environment = {"TMPDIR=" + dir_};
        options.seconds = 120;
        return test::run_command(argv, options);
    }

    // The files zedmorph-run kept in dir_ (its TMPDIR).
    std::vector<std::string> kept_files() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("zedmorph-run-", 0) == 0) names.push_back(name);
        }
        return names;
    }
};

struct stop_case {
    const char* source;
    std::vector<std::string> words;
    const char* keys;
    int status;
    const char* message;  // the whole of standard error
};

TEST_F(RuntimeStopPlaces, EachStopNamesItsLine) {
    const stop_case cases[] = {
        // Not a stop: the ROM reads 0 and ignores writes, and the end counts it.
        {" ld hl,$1000\nstore: ld (hl),a\n ret\n", {}, "", 0,
         "zedmorph-run: prog.z80:2: the program used the ROM ($0000-$7FFF) as memory 1 time, "
         "the first here: reads gave 0, writes were ignored\n"},
        {" nop\nloop: jr loop\n", {"--steps", "1"}, "", 3,
         "zedmorph-run: prog.z80:2: stopped: the step limit was reached (the program did not end)\n"},
        {" ROM_CALL(OTH_PAUSE)\n ROM_CALL(OTH_PAUSE)\n ret\n", {"--keys", "-"}, "enter\n", 2,
         "zedmorph-run: prog.z80:2: stopped: the key script ran out while a key was waited for\n"},
        {" nop\nstart: call start\n", {}, "", 6,
         "zedmorph-run: prog.z80:2: stopped: the stack overflowed (more than 256 KB of calls and "
         "pushes that were not undone)\n"},
        {" ld hl,0\nagain: push hl\n jr again\n", {}, "", 6,
         "zedmorph-run: prog.z80:2: stopped: the stack overflowed (more than 256 KB of calls and "
         "pushes that were not undone)\n"},
    };
    for (const stop_case& c : cases) {
        test::write_file(dir_ + "/prog.z80", c.source);
        std::vector<std::string> words = {"prog.z80"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const test::process_result result = run_words(words, c.keys);
        EXPECT_EQ(c.status, result.status) << c.source;
        EXPECT_EQ(c.message, result.err) << c.source;
        // The screens are written at a stop too.
        EXPECT_NE(std::string::npos, result.out.find("text\n")) << c.source;
    }
}

// A restart into the ROM stops at its line, whatever the message says.
TEST_F(RuntimeStopPlaces, RestartStopsAtItsLine) {
    test::write_file(dir_ + "/prog.z80", " nop\n rst 38h\n ret\n");
    const test::process_result result = run_words({"prog.z80"});
    EXPECT_EQ(0u, result.err.find("zedmorph-run: prog.z80:2: stopped: ")) << result.err;
    EXPECT_NE(0, result.status);
}

// A place in an include file names that file, reached from where the user
// stands.
TEST_F(RuntimeStopPlaces, PlaceInAnIncludeFileAsTyped) {
    std::filesystem::create_directory(dir_ + "/src");
    test::write_file(dir_ + "/src/prog.z80", " nop\n#include \"sub.inc\"\n ret\n");
    // The label makes the pointer's address be worked out at run time.
    test::write_file(dir_ + "/src/sub.inc", " ld hl,$1000\nload: ld a,(hl)\n");
    const test::process_result result = run_words({"src/prog.z80"});
    EXPECT_EQ(0, result.status);
    EXPECT_EQ(0u, result.err.find("zedmorph-run: src/sub.inc:2: the program used the ROM"))
        << result.err;
}

TEST_F(RuntimeStopPlaces, WarningsNameTheSourceAsTyped) {
    std::filesystem::create_directory(dir_ + "/src");
    test::write_file(dir_ + "/src/prog.z80", " daa\n ret\n");
    std::filesystem::create_directory(dir_ + "/my src");
    test::write_file(dir_ + "/my src/my prog.z80", " daa\n ret\n");
    test::write_file(dir_ + "/-prog.z80", " daa\n ret\n");
    for (const char* typed : {"src/prog.z80", "./src/prog.z80", "my src/my prog.z80", "-prog.z80"}) {
        const test::process_result result = run_words({typed});
        EXPECT_EQ(0, result.status);
        EXPECT_EQ(std::string(typed) + ":1: ******** WARNING: Error on instruction daa , \n"
                  "1 warning: 1 Error on instruction\n", result.err);
    }
}

// The assembler's message follows the source line that produced it; the
// assembly is kept and named.
TEST_F(RuntimeStopPlaces, AssemblerErrorAtItsSourceLine) {
    test::write_file(dir_ + "/prog.z80", " ld a,1\n .db 1+\n ret\n");
    const test::process_result result = run_words({"prog.z80"});
    EXPECT_EQ(1, result.status);
    const std::vector<std::string> kept = kept_files();
    ASSERT_EQ(1u, kept.size()) << result.err;
    const std::string kept_path = dir_ + "/" + kept[0];
    EXPECT_NE(std::string::npos, result.err.find("zedmorph-run: prog.z80:2: " + kept_path + ":"))
        << result.err;
    EXPECT_NE(std::string::npos, result.err.find(": Error: ")) << result.err;
    EXPECT_NE(std::string::npos,
              result.err.find("zedmorph-run: the converted program does not assemble; it is kept in " +
                              kept_path + "\n"))
        << result.err;
    EXPECT_NE(std::string::npos, test::read_file(kept_path).find("**** Original Line:  .db 1+"));
}

// A name no one defines reaches the linker: its message names the line of
// the jump; with --asm the copy is the kept file.
TEST_F(RuntimeStopPlaces, LinkerErrorAtItsSourceLine) {
    test::write_file(dir_ + "/prog.z80", " ld a,1\n jp nowhere\n ret\n");
    const test::process_result result = run_words({"prog.z80", "--asm", "out.s"});
    EXPECT_EQ(1, result.status);
    EXPECT_NE(std::string::npos,
              result.err.find("zedmorph-run: prog.z80:2: out.s:"))
        << result.err;
    EXPECT_NE(std::string::npos, result.err.find("undefined reference to `nowhere'")) << result.err;
    EXPECT_NE(std::string::npos,
              result.err.find("zedmorph-run: the converted program does not link; it is kept in out.s\n"))
        << result.err;
    EXPECT_TRUE(kept_files().empty());
    EXPECT_TRUE(test::file_exists(dir_ + "/out.s"));
}

TEST_F(RuntimeStopPlaces, HelpPrintsTheUsage) {
    for (const char* word : {"--help", "-h"}) {
        const test::process_result result = run_words({word});
        EXPECT_EQ(0, result.status);
        EXPECT_EQ("usage: zedmorph-run prog.z80 [options] [--keys FILE|-] [--steps N] [--state] "
                  "[--dump ADDR:LEN]... [--pbm FILE] [--asm FILE]\n",
                  result.out);
        EXPECT_EQ("", result.err);
    }
}

}  // namespace
}  // namespace zedmorph
