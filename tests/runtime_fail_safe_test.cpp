// The converted program and zedmorph-run fail safe: every bad option, file
// or program ends with a message that begins with the program's name and
// shows the input's text escaped, a documented status, nothing replaced,
// no hang and no core file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/runtime_fixture.h"

namespace zedmorph {
namespace {

// The usage line the program prints after a message about its own options. These messages begin
// with zedmorph-run: even when the built program is run directly, so each expected error below is
// built as name, option, value, detail and then this line.
const std::string runtime_usage =
    "zedmorph-run: usage: prog [--keys FILE|-] [--steps N] [--state] [--dump ADDR:LEN]... "
    "[--pbm FILE] [--places FILE]\n";

class RuntimeFailSafe : public test::runtime_run {
protected:
    // Every command runs in dir_, reads input on standard input and has seconds set to 120, so
    // relative names such as prog.z80 resolve inside the test directory.
    test::process_result command(const std::vector<std::string>& argv, const std::string& input = "") {
        test::process_options options;
        options.dir = dir_;
        options.input = input;
        options.seconds = 120;
        return test::run_command(argv, options);
    }

    // Converts, assembles and links source into dir_/prog, as by hand.
    void build(const std::string& source) {
        // The three steps run in order, each on the previous one's output: the converter writes
        // prog.s in its gas form, the assembler makes prog.o and the linker makes prog.
        test::write_file(dir_ + "/prog.z80", source);
        const std::string runtime = ZEDMORPH_RUNTIME_DIR;
        ASSERT_EQ(0, command({ZEDMORPH_BINARY, "prog.z80", "prog.s", "gas"}).status);
        ASSERT_EQ(0, command({"m68k-linux-gnu-as", "-m68000", "-M", "-I", runtime, "-o", "prog.o", "prog.s"}).status);
        // -N keeps text and data in one writable segment, and --no-warn-rwx-segments silences the
        // linker's note about that. -u _start pulls the entry point in from libti85.a, which comes
        // after prog.o so that prog.o's references to it resolve.
        ASSERT_EQ(0, command({"m68k-linux-gnu-ld", "-N", "-z", "noexecstack", "--no-warn-rwx-segments", "-u",
                              "_start", "-o", "prog", "prog.o", runtime + "/libti85.a"})
                         .status);
    }

    // The program built by build(), run directly with words.
    test::process_result program(const std::vector<std::string>& words, const std::string& input = "") {
        // The program runs under qemu-m68k as a 68000 with one instruction per block. Words come
        // after the program's path, so they are the program's own arguments, not qemu's.
        std::vector<std::string> argv = {"qemu-m68k", "-cpu", "m68000", "-singlestep", dir_ + "/prog"};
        argv.insert(argv.end(), words.begin(), words.end());
        return command(argv, input);
    }

    // Runs the zedmorph-run driver itself, which takes a Z80 source rather than the built program
    // and does the converting and building on its own.
    test::process_result script(const std::vector<std::string>& words, const std::string& input = "") {
        std::vector<std::string> argv = {ZEDMORPH_RUN};
        argv.insert(argv.end(), words.begin(), words.end());
        return command(argv, input);
    }

    // Looks only at the top level of dir_. The prefix test with rfind(.., 0) catches core and
    // core.PID, and the other test catches names such as prog.core.
    bool has_core_file() {
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("core", 0) == 0 || name.find(".core") != std::string::npos) return true;
        }
        return false;
    }
};

// One case: the words given, the exit status expected and the whole of standard error expected.
// KeyScriptMessages puts a key script's text in words[0] instead.
struct option_case {
    std::vector<std::string> words;
    int status;
    std::string err;
};

// The program's own command line, checked whole.
TEST_F(RuntimeFailSafe, ProgramOptionsAreCheckedWhole) {
    // A lone ret ends at once, so each failure below comes from checking the command line, not
    // from the run.
    build(" ret\n");
    // zz is not an address, so the whole table is refused.
    test::write_file(dir_ + "/bad.places", "zz prog.z80:1\n");
    // A line that begins with a blank is the instruction of the place above.
    test::write_file(dir_ + "/text first.places", " ld a,1\n0 prog.z80:1\n");
    // A second instruction line under one place is refused like a missing address.
    test::write_file(dir_ + "/two texts.places", "0 prog.z80:1\n ld a,1\n ld a,2\n");
    // The addresses rise, - may stand as a place, and the last line may lack its newline.
    test::write_file(dir_ + "/good.places", "0 prog.z80:1\n ld a,1\n10 -\n0x20 prog.z80:2\n ret");
    const std::string steps = ": takes a whole number from 1 to 1000000000\n" + runtime_usage;
    const std::string dump =
        ": takes ADDR:LEN, each of 1 to 4 hexadecimal digits, LEN from 1 to FFFF\n" + runtime_usage;
    // Leading zeros are accepted, so 08 is eight. 1000000000 is the top, and the signed 64-bit
    // maximum is refused without overflowing. An empty value leaves no blank before the colon. $
    // may prefix a hexadecimal field; 10000 has five digits, and a LEN of 10000 exceeds FFFF. An
    // escape byte is shown as \x1B. The key script messages carry no usage line.
    const option_case cases[] = {
        {{"--steps", "08"}, 0, ""},
        {{"--steps", "1000000000"}, 0, ""},
        {{"--steps", "0"}, 1, "zedmorph-run: --steps 0" + steps},
        {{"--steps", "1000000001"}, 1, "zedmorph-run: --steps 1000000001" + steps},
        {{"--steps", "9223372036854775807"}, 1, "zedmorph-run: --steps 9223372036854775807" + steps},
        {{"--steps", ""}, 1, "zedmorph-run: --steps" + steps},
        {{"--steps", "-5"}, 1, "zedmorph-run: --steps -5" + steps},
        {{"--steps", "1e3"}, 1, "zedmorph-run: --steps 1e3" + steps},
        {{"--steps"}, 1, "zedmorph-run: --steps: lacks its value\n" + runtime_usage},
        {{"--dump", "$8000:$10"}, 0, ""},
        {{"--dump", "10000:1"}, 1, "zedmorph-run: --dump 10000:1" + dump},
        {{"--dump", ":4"}, 1, "zedmorph-run: --dump :4" + dump},
        {{"--dump", "$:4"}, 1, "zedmorph-run: --dump $:4" + dump},
        {{"--dump", "8000:0"}, 1, "zedmorph-run: --dump 8000:0" + dump},
        {{"--dump", "8000:10000"}, 1, "zedmorph-run: --dump 8000:10000" + dump},
        {{"--dump", "8000"}, 1, "zedmorph-run: --dump 8000" + dump},
        {{"--dump", "8000:1:2"}, 1, "zedmorph-run: --dump 8000:1:2" + dump},
        {{"--frob"}, 1, "zedmorph-run: unknown option --frob\n" + runtime_usage},
        {{"--fr\x1b[2Job"}, 1, "zedmorph-run: unknown option --fr\\x1B[2Job\n" + runtime_usage},
        {{"--keys", "nothere"}, 1, "zedmorph-run: the key script nothere: cannot be opened\n"},
        {{"--keys", "."}, 1, "zedmorph-run: the key script .: is not a regular file\n"},
        {{"--places", "bad.places"}, 1,
         "zedmorph-run: the place table is not a list of rising addresses and places\n" + runtime_usage},
        {{"--places", "text first.places"}, 1,
         "zedmorph-run: the place table is not a list of rising addresses and places\n" + runtime_usage},
        {{"--places", "two texts.places"}, 1,
         "zedmorph-run: the place table is not a list of rising addresses and places\n" + runtime_usage},
        {{"--places", "good.places"}, 0, ""},
    };
    for (const option_case& c : cases) {
        const test::process_result result = program(c.words);
        // Labels a failure with at most the first two words; the empty check guards c.words[0].
        const std::string shown = c.words.empty() ? "" : c.words[0] + " " + (c.words.size() > 1 ? c.words[1] : "");
        EXPECT_EQ(c.status, result.status) << shown;
        EXPECT_EQ(c.err, result.err) << shown;
    }
}

// A key script's bad line is named by its own message, its text escaped
// and cut.
TEST_F(RuntimeFailSafe, KeyScriptMessages) {
    build(" ret\n");
    // Status 5 marks a bad key script. Lines count from 1, a count must lie in 1..65535, and a
    // 300-byte key name is shown as its first 40 bytes and three dots. enter 3 is accepted even
    // though ret never reads a key.
    const option_case cases[] = {
        {{"enter 0\n"}, 5, "zedmorph-run: bad count (not from 1 to 65535) in enter 0 at line 1\n"},
        {{"enter\nup 65536\n"}, 5, "zedmorph-run: bad count (not from 1 to 65535) in up 65536 at line 2\n"},
        {{"ban\x1b[2Jana\n"}, 5, "zedmorph-run: unknown key ban\\x1B[2Jana at line 1\n"},
        {{std::string(300, 'a') + "\n"}, 5,
         "zedmorph-run: unknown key " + std::string(40, 'a') + "... at line 1\n"},
        {{"enter 3\n"}, 0, ""},
    };
    for (const option_case& c : cases) {
        // --keys - reads the script from standard input, which is fed here with the case's text.
        const test::process_result result = program({"--keys", "-"}, c.words[0]);
        EXPECT_EQ(c.status, result.status) << c.words[0];
        EXPECT_EQ(c.err, result.err) << c.words[0];
    }
}

// A FIFO as the key script or the image is refused at once, not waited on.
TEST_F(RuntimeFailSafe, FifoIsRefused) {
    build(" ret\n");
    // No process writes to this FIFO, so a run that opened it to read would wait. Status 1 and the
    // message show that it is refused instead.
    ASSERT_EQ(0, mkfifo((dir_ + "/fifo").c_str(), 0600));
    const test::process_result keys = program({"--keys", "fifo"});
    EXPECT_EQ(1, keys.status);
    EXPECT_EQ("zedmorph-run: the key script fifo: is not a regular file\n", keys.err);
    const test::process_result image = program({"--pbm", "fifo"});
    EXPECT_EQ(1, image.status);
    EXPECT_EQ("zedmorph-run: the image fifo: is not a regular file\n", image.err);
    // The image is refused before anything reaches standard output.
    EXPECT_EQ("", image.out);
}

// The instruction in the table is input text: escaped and cut.
TEST_F(RuntimeFailSafe, InstructionOfAStopIsEscaped) {
    // jr loop never ends, so --steps 1 stops it with status 3, and the place table names the stop.
    build("loop: jr loop\n");
    test::write_file(dir_ + "/loop.places",
                     "0 prog.z80:7\n ld\x1b[2J a,(hl)\nffffffff -\n");
    test::process_result result = program({"--places", "loop.places", "--steps", "1"});
    EXPECT_EQ(3, result.status);
    EXPECT_EQ("zedmorph-run: prog.z80:7: stopped: the step limit was reached (the program did not end) "
              "(ld\\x1B[2J a,(hl))\n",
              result.err);
    // This instruction has 41 characters; the message keeps the first 40 and adds three dots.
    test::write_file(dir_ + "/loop.places",
                     "0 prog.z80:7\n 12345678901234567890123456789012345678901\nffffffff -\n");
    result = program({"--places", "loop.places", "--steps", "1"});
    EXPECT_EQ("zedmorph-run: prog.z80:7: stopped: the step limit was reached (the program did not end) "
              "(1234567890123456789012345678901234567890...)\n",
              result.err);
}

TEST_F(RuntimeFailSafe, ImageNeverReplacesAnInput) {
    build(" ret\n");
    test::write_file(dir_ + "/keys.txt", "enter\n");
    // Both the key script and the program's own file, named by its absolute path, are refused as
    // the image.
    for (const std::string& name : {std::string("keys.txt"), dir_ + "/prog"}) {
        const test::process_result result = program({"--keys", "keys.txt", "--pbm", name});
        EXPECT_EQ(1, result.status) << name;
        EXPECT_EQ("zedmorph-run: the image " + name + ": would replace an input of the run\n", result.err);
    }
    EXPECT_EQ("enter\n", test::read_file(dir_ + "/keys.txt"));
}

// A write that fails is a failure, after the rest is written.
TEST_F(RuntimeFailSafe, WriteErrorsAreFailures) {
    build(" ret\n");
    // The directory missing does not exist, so the image cannot be written. Status 7 follows both
    // messages, and the text screen is still written to standard output.
    const test::process_result image = program({"--pbm", "missing/lcd.pbm"});
    EXPECT_EQ(7, image.status);
    EXPECT_EQ("zedmorph-run: cannot write the PBM image missing/lcd.pbm\n"
              "zedmorph-run: the screens or the image could not be written\n",
              image.err);
    EXPECT_NE(std::string::npos, image.out.find("text\n"));
    // Every write to /dev/full fails, so redirecting the driver's standard output there produces
    // the general message alone.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // bash passes ZEDMORPH_RUN as $0, and exec makes the driver's exit status the command's.
    const test::process_result full = command({"bash", "-c", "exec \"$0\" prog.z80 >/dev/full", ZEDMORPH_RUN});
    EXPECT_EQ(7, full.status);
    EXPECT_EQ("zedmorph-run: the screens or the image could not be written\n", full.err);
}

TEST_F(RuntimeFailSafe, StackOverflowLeavesNoCoreFile) {
    test::write_file(dir_ + "/prog.z80", "start: call start\n");
    // ulimit -c unlimited allows a core dump where the hard limit permits it, and any failure of
    // ulimit is hidden. Status 6 and no core file show that the endless recursion ends as a stop,
    // not a crash.
    const test::process_result overflow =
        command({"bash", "-c", "ulimit -c unlimited 2>/dev/null; exec \"$0\" prog.z80", ZEDMORPH_RUN});
    EXPECT_EQ(6, overflow.status);
    EXPECT_NE(std::string::npos, overflow.err.find("stopped: the stack overflowed")) << overflow.err;
    EXPECT_FALSE(has_core_file());
    // The same check for the program built by hand and run directly under qemu.
    build("start: call start\n");
    const test::process_result direct =
        command({"bash", "-c", "ulimit -c unlimited 2>/dev/null; exec qemu-m68k -cpu m68000 -singlestep ./prog"});
    EXPECT_EQ(6, direct.status);
    EXPECT_FALSE(has_core_file());
}

// zedmorph-run's outputs never replace the source, the key script, an
// include file or each other; its --steps is checked before any arithmetic.
TEST_F(RuntimeFailSafe, ScriptOutputsNeverReplaceInputs) {
    // The include makes sub.inc an input of the run as well.
    const std::string source = "#include \"sub.inc\"\n ret\n";
    test::write_file(dir_ + "/prog.z80", source);
    test::write_file(dir_ + "/sub.inc", " nop\n");
    test::write_file(dir_ + "/keys.txt", "enter\n");
    // ./prog.z80 names the same file, and the message names it as prog.z80. The same file for
    // --asm and --pbm is refused. --steps gives the program's messages but without the usage line.
    const option_case cases[] = {
        {{"--asm", "prog.z80"}, 1, "zedmorph-run: --asm prog.z80 would replace prog.z80, an input of the run\n"},
        {{"--pbm", "prog.z80"}, 1, "zedmorph-run: --pbm prog.z80 would replace prog.z80, an input of the run\n"},
        {{"--pbm", "./prog.z80"}, 1,
         "zedmorph-run: --pbm ./prog.z80 would replace prog.z80, an input of the run\n"},
        {{"--keys", "keys.txt", "--asm", "keys.txt"}, 1,
         "zedmorph-run: --asm keys.txt would replace keys.txt, an input of the run\n"},
        {{"--asm", "sub.inc"}, 1, "zedmorph-run: --asm sub.inc would replace sub.inc, an input of the run\n"},
        {{"--asm", "x.s", "--pbm", "x.s"}, 1, "zedmorph-run: --asm and --pbm name the same file\n"},
        {{"--steps", "08"}, 0, ""},
        {{"--steps", "9223372036854775807"}, 1,
         "zedmorph-run: --steps 9223372036854775807: takes a whole number from 1 to 1000000000\n"},
        {{"--steps", "1\x1b"}, 1, "zedmorph-run: --steps 1\\x1B: takes a whole number from 1 to 1000000000\n"},
        {{"--asm"}, 1, "zedmorph-run: --asm: lacks its value\n"},
    };
    for (const option_case& c : cases) {
        // The source comes first, then the case's options.
        std::vector<std::string> words = {"prog.z80"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const test::process_result result = script(words);
        const std::string shown = c.words[0] + " " + (c.words.size() > 1 ? c.words[1] : "");
        EXPECT_EQ(c.status, result.status) << shown;
        EXPECT_EQ(c.err, result.err) << shown;
    }
    // After every refusal, the source, the include file and the key script are unchanged.
    EXPECT_EQ(source, test::read_file(dir_ + "/prog.z80"));
    EXPECT_EQ(" nop\n", test::read_file(dir_ + "/sub.inc"));
    EXPECT_EQ("enter\n", test::read_file(dir_ + "/keys.txt"));
}

}  // namespace
}  // namespace zedmorph
