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
         "zedmorph-run: prog.z80:2: stopped: the step limit was reached (the program did not end) "
         "(loop: jr loop)\n"},
        {" ROM_CALL(OTH_PAUSE)\n ROM_CALL(OTH_PAUSE)\n ret\n", {"--keys", "-"}, "enter\n", 2,
         "zedmorph-run: prog.z80:2: stopped: the key script ran out while a key was waited for "
         "(ROM_CALL(OTH_PAUSE))\n"},
        {" nop\nstart: call start\n", {}, "", 6,
         "zedmorph-run: prog.z80:2: stopped: the stack overflowed (more than 256 KB of calls and "
         "pushes that were not undone) (start: call start)\n"},
        {" ld hl,0\nagain: push hl\n jr again\n", {}, "", 6,
         "zedmorph-run: prog.z80:2: stopped: the stack overflowed (more than 256 KB of calls and "
         "pushes that were not undone) (again: push hl)\n"},
        // The instruction as written, without its comment; each run of tabs
        // and blanks one blank, none at the ends; lines that end in a
        // carriage return count as the converter counts them.
        {" nop\r\n\r\nloop:\t jr \t loop \t; on \"and\" on\r\n", {"--steps", "1"}, "", 3,
         "zedmorph-run: prog.z80:3: stopped: the step limit was reached (the program did not end) "
         "(loop: jr loop)\n"},
        {" nop\rhere: jp here;\r", {"--steps", "1"}, "", 3,
         "zedmorph-run: prog.z80:2: stopped: the step limit was reached (the program did not end) "
         "(here: jp here)\n"},
        // Long text is cut after 40 bytes, like any input's text.
        {" nop\na_label_long_enough_to_be_cut: jr a_label_long_enough_to_be_cut\n",
         {"--steps", "1"}, "", 3,
         "zedmorph-run: prog.z80:2: stopped: the step limit was reached (the program did not end) "
         "(a_label_long_enough_to_be_cut: jr a_labe...)\n"},
        {" nop\n rst 38h ; \"hi\"\n ret\n", {}, "", 4,
         "zedmorph-run: prog.z80:2: stopped: rst $38 calls a ROM routine that is not modelled "
         "(rst 38h)\n"},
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

// A jump or call into the ROM stops at its own line: to a fixed address
// (conditional or not, named as the Z80 writes it) or through a register,
// whatever the address (an odd one too) and the options. A pointer into the
// ROM is counted where the pair is made one: at its load, or under fast at
// the jump.
#define NOT_A_LABEL(target)                                                                   \
    "prog.z80:2: ******** WARNING: Jump target is not a label " target                      \
    ": the 68000 program cannot reach a Z80 address\n1 warning: 1 Jump target is not a label\n"
#define ROM_USED_AT(line)                                                                     \
    "zedmorph-run: prog.z80:" line ": the program used the ROM ($0000-$7FFF) as memory 1 time, " \
    "the first here: reads gave 0, writes were ignored\n"

TEST_F(RuntimeStopPlaces, JumpIntoTheRomStopsAtItsLine) {
    const stop_case cases[] = {
        {" nop\n call $38 ; restart by hand\n ret\n", {}, "", 4,
         NOT_A_LABEL("$38")
         "zedmorph-run: prog.z80:2: stopped: the program jumped into the ROM at $0038 "
         "(call $38)\n"},
        {" xor a\n jp z,7FFFh\n ret\n", {"exs", "turbo"}, "", 4,
         NOT_A_LABEL("7FFFh")
         "zedmorph-run: prog.z80:2: stopped: the program jumped into the ROM at $7FFF "
         "(jp z,7FFFh)\n"},
        {" ld hl,0\n\tjp\t(hl)\n", {}, "", 4,
         "zedmorph-run: prog.z80:2: stopped: the program jumped into the ROM "
         "(jp (hl))\n" ROM_USED_AT("1")},
        {" ld hl,1\n call sub\n ret\nsub: jp (hl)\n", {"exs"}, "", 4,
         "zedmorph-run: prog.z80:4: stopped: the program jumped into the ROM "
         "(sub: jp (hl))\n" ROM_USED_AT("4")},
        {" ld ix,$7F00\n nop\nto: jp (ix)\n", {"fast"}, "", 4,
         "zedmorph-run: prog.z80:3: stopped: the program jumped into the ROM "
         "(to: jp (ix))\n" ROM_USED_AT("3")},
    };
    for (const stop_case& c : cases) {
        test::write_file(dir_ + "/prog.z80", c.source);
        std::vector<std::string> words = {"prog.z80"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const test::process_result result = run_words(words, c.keys);
        EXPECT_EQ(c.status, result.status) << c.source;
        EXPECT_EQ(c.message, result.err) << c.source;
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

// The instruction of a place in an include file comes from that file.
TEST_F(RuntimeStopPlaces, InstructionOfAnIncludeFile) {
    std::filesystem::create_directory(dir_ + "/my src");
    test::write_file(dir_ + "/my src/prog.z80", " nop\n#include \"spin.inc\"\n ret\n");
    test::write_file(dir_ + "/my src/spin.inc", " nop\nspin:\tjr\tspin\t; for ever\n");
    const test::process_result result = run_words({"my src/prog.z80", "--steps", "1"});
    EXPECT_EQ(3, result.status);
    EXPECT_EQ("zedmorph-run: my src/spin.inc:2: stopped: the step limit was reached (the program "
              "did not end) (spin: jr spin)\n",
              result.err);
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
