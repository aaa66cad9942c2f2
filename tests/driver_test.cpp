// Whole runs through the real binary: arguments, files, options, statuses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/options.h"
#include "core/output.h"
#include "driver/driver.h"
#include "support/dialect.h"
#include "support/harness.h"

namespace zedmorph {
namespace {

// The option help text, compared exactly. A change to any option's help must be made here too.
const std::string usage_options =
    "Main program options\n"
    "debug          Write parser debugging info instead of converting\n"
    "cleanup        Make cleaned up Z80 source instead of converting\n"
    "nooriginal     Don't put original lines as comments in 68K output\n"
    "strict         Exit with status 1 when the run wrote any warning\n"
    "map            Also write outfile.map: the source line of each output line\n"
    "\nCode conversion options - Refer to manual for complete descriptions\n"
    "exs            Stores stack return values as Z80 addresses\n"
    "smc1           Handle self-modifying code like 'ld (&code+1),a'\n"
    "smc2           Handle self-modifying code like 'ld hl,&code+1 \\ ld (hl), a'\n"
    "turbo          Makes programs faster but require 32K free memory\n"
    "gas            Write the output for GNU as (m68k-linux-gnu-as -M)\n"
    "fast           Write faster code for the same program\n"
    "nocase         Match names regardless of case, as TI assemblers did\n"
    "\nProgram-specifc hacks - Refer to manual for complete descriptions\n";

// The whole usage text that follows the banner, naming the program as it was invoked.
std::string usage_of(const std::string& program) {
    return "Usage: " + program + " infile outfile [options]\n"
           "       " + program + " --help | --version\n"
           "infile - reads standard input; outfile - writes standard output\n\n" +
           usage_options;
}

const std::string hack_warning = "******** WARNING : This hack is not yet completely stable !!!\n";
using test::listing_head;

// A new temporary directory for one test, removed with all its contents when the test ends. The
// "/" operator joins a file name onto its path.
struct scratch_dir {
    std::string path = test::make_temp_dir();
    ~scratch_dir() { std::filesystem::remove_all(path); }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

TEST(Driver, UsageWithFewerThanTwoFileNames) {
    scratch_dir dir;
    std::string console;
    // 666 keeps its low eight bits through the process exit status.
    EXPECT_EQ(666 & 0xff, test::run_binary_in(dir.path, {"in.z80"}, console));
    // With only one file name, the run prints the usage, and nothing else, after the banner.
    EXPECT_EQ(usage_of(ZEDMORPH_BINARY), test::after_banner(console));
    EXPECT_EQ(666 & 0xff, test::run_binary_in(dir.path, {}, console));
    // Neither run created any file.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));

    // Run in process, the status comes back as the full 666. console_file points at a temporary
    // file for the call and is then restored.
    std::FILE* saved = console_file;
    console_file = std::tmpfile();
    EXPECT_EQ(666, run_zedmorph({"zm", "in.z80"}));
    std::fclose(console_file);
    console_file = saved;
}

TEST(Driver, MissingInputCreatesNoOutput) {
    scratch_dir dir;
    std::string console;
    // Status 27 means the input could not be opened. Even in debug mode the output file is not
    // created.
    EXPECT_EQ(27, test::run_binary_in(dir.path, {"nothere.z80", "out.asm", "debug"}, console));
    EXPECT_EQ("Unable to open input file!\n", test::after_banner(console));
    EXPECT_FALSE(test::file_exists(dir / "out.asm"));
}

TEST(Driver, UnwritableOutput) {
    scratch_dir dir;
    test::write_file(dir / "in.z80", " nop\n");
    std::string console;
    // Status 28 means the output could not be opened; here its directory does not exist.
    EXPECT_EQ(28, test::run_binary_in(dir.path, {"in.z80", "missing/out.asm"}, console));
    EXPECT_EQ("Unable to open output file!\n", test::after_banner(console));
}

// A full disk shows only when the written lines reach the device.
TEST(Driver, FailedWritesAreReportedAsAFailure) {
    if (!test::file_exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    scratch_dir dir;
    test::write_file(dir / "in.z80", " nop\n");
    // Both the debug listing and the conversion must report the failed write, not only a failed
    // open.
    for (const char* mode : {"debug", "nooriginal"}) {
        std::string console;
        EXPECT_EQ(28, test::run_binary_in(dir.path, {"in.z80", "/dev/full", mode}, console)) << mode;
        EXPECT_EQ("Unable to write output file!\n", test::after_banner(console)) << mode;
    }
}

TEST(Driver, OutputThatIsTheInputLeavesTheSourceAlone) {
    scratch_dir dir;
    const std::string source = "start: nop\n";
    test::write_file(dir / "in.z80", source);
    // A hard link gives the input a second name. The next check must therefore compare files, not
    // spellings of paths.
    ASSERT_EQ(0, link((dir / "in.z80").c_str(), (dir / "linked.z80").c_str()));
    // The same name, a path spelled differently, and a hard link are each refused with status 28.
    // The source is left unchanged in every case.
    for (const char* output : {"in.z80", "./in.z80", "linked.z80"}) {
        std::string console;
        EXPECT_EQ(28, test::run_binary_in(dir.path, {"in.z80", output, "debug"}, console)) << output;
        EXPECT_EQ("Input and output are the same file!\n", test::after_banner(console)) << output;
        EXPECT_EQ(source, test::read_file(dir / "in.z80")) << output;
    }
}

TEST(Driver, EmptyInputGivesAnEmptyOutputInEveryMode) {
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"debug"}, {"cleanup"}}) {
        // In every mode an empty source gives status 0 and an empty output file that exists.
        // Nothing is printed after the banner.
        const test::run_result run = test::convert_source("", options, false);
        EXPECT_EQ(0, run.status);
        EXPECT_TRUE(run.output_exists);
        EXPECT_EQ("", run.output);
        EXPECT_EQ("", test::after_banner(run.console));
    }
}

TEST(Driver, CleanupWritesOnlyTheParseWarnings) {
    const std::string source = "start: ld a,5\n.list\n #include nothere.h\n nop\n";
    const std::string warnings =
        "******** WARNING: Unknown directive list\n"
        "******** WARNING: Unable to open include file nothere.h\n";
    const test::run_result run = test::convert_source(source, {"cleanup"}, false);
    // The cleanup output here holds just the two warnings. The console repeats each one with the
    // file name and line, then gives a tally by kind.
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(warnings, run.output);
    EXPECT_EQ("in.z80:2: ******** WARNING: Unknown directive list\n"
              "in.z80:3: ******** WARNING: Unable to open include file nothere.h\n"
              "2 warnings: 1 Unknown directive, 1 Unable to open include file\n",
              test::after_banner(run.console));
    // A source with no warnings gives an empty cleanup output.
    EXPECT_EQ("", test::convert_source(" nop\n", {"cleanup"}, false).output);
}

TEST(Driver, OptionsAreWholeWordsInAnyCaseAndTheLastModeWins) {
    const std::string source = " nop\n";
    const std::string listing = listing_head + "   Line: nop\nInstruc: nop - Arg1  - Arg2 \n";
    const struct {
        std::vector<std::string> options;
        std::string output;
        std::string console;
    } cases[] = {
        {{"DEBUG"}, listing, ""},
        {{"Debug", "Turbo", "NoOriginal"}, listing, ""},
        {{"cleanup", "debug"}, listing, ""},
        {{"debug", "cleanup"}, "", ""},
        // A word that is no option is named; the run goes on without it.
        {{"cleanup", "debugx", "-debug", "debug=1"}, "",
         "******** WARNING: Unknown option debugx\n"
         "******** WARNING: Unknown option -debug\n"
         "******** WARNING: Unknown option debug=1\n"
         "3 warnings: 3 Unknown option\n"},
        {{"debug", "smc"}, listing, "******** WARNING: Unknown option smc\n1 warning: 1 Unknown option\n"},
    };
    // Options match in any case. Of debug and cleanup, the later one decides, so "debug, cleanup"
    // gives an empty output. Unknown words are only warned about and tallied.
    for (const auto& c : cases) {
        const test::run_result run = test::convert_source(source, c.options, false);
        EXPECT_EQ(0, run.status);
        EXPECT_EQ(c.output, run.output) << c.options[0];
        EXPECT_EQ(c.console, test::after_banner(run.console)) << c.options[0];
    }
}

TEST(Driver, OptionWordInPlaceOfAFileNameIsAFileName) {
    scratch_dir dir;
    test::write_file(dir / "debug", " nop\n");
    std::string console;
    // Only words after the first two are options. The file named "debug" is read as the input,
    // "in" is written as the output, and "out" is taken as an option word, so no file of that name
    // appears.
    EXPECT_EQ(0, test::run_binary_in(dir.path, {"debug", "in", "out", "cleanup"}, console));
    EXPECT_TRUE(test::file_exists(dir / "in"));
    EXPECT_EQ("", test::read_file(dir / "in"));
    EXPECT_FALSE(test::file_exists(dir / "out"));
}

TEST(Driver, Zkart3dhackWarnsAtEveryOccurrence) {
    const test::run_result run =
        test::convert_source(" nop\n", {"zkart3dhack", "debug", "ZKART3DHACK"}, false);
    EXPECT_EQ(0, run.status);
    // Given twice, the hack notice appears twice. The listing still starts with its head, so the
    // notice does not go into the output.
    EXPECT_EQ(hack_warning + hack_warning, test::after_banner(run.console));
    EXPECT_EQ(0u, run.output.find(listing_head));

    test::convert_source(" nop\n", {"debug", "zkart3dhack"});
    // After this run the options show the hack turning on exs and smc1 and leaving the hack armed.
    EXPECT_EQ(1, options.exs);
    EXPECT_EQ(1, options.smc1);
    EXPECT_EQ(HACK_ARMED, options.zkart3dhack);
}

TEST(Driver, RunsInProcessFromACleanStateEachTime) {
    const std::string source = "#define M nop\nlab: M\nx = $+1\n";
    // The first run enables the hack and the second does not, yet the listings are identical. The
    // second run inherits nothing from the first.
    const std::string first = test::convert_source(source, {"debug", "zkart3dhack"}).output;
    const std::string second = test::convert_source(source, {"debug"}).output;
    EXPECT_EQ(first, second);
    // The generated label numbering starts again at __pcrl_0.
    EXPECT_EQ(listing_head +
                  "   Line:#define M nop\n   Line:lab: M\n  Label:lab\nInstruc: nop - Arg1  - Arg2 \n"
                  "   Line:x = $+1\n  Label:__pcrl_0\n  Equate:Symbol x - Value __pcrl_0+1\n",
              second);
    // The options left afterwards are those of the second run: debug mode, with exs off.
    EXPECT_EQ(options.mode, MODE_DEBUG);
    EXPECT_EQ(0, options.exs);
}

// --help and --version answer on standard output with status 0, wherever
// they stand, and touch no file.
TEST(Driver, HelpAndVersion) {
    const std::string program = ZEDMORPH_BINARY;
    const struct {
        std::vector<std::string> args;
        std::string after_banner;
    } cases[] = {
        {{"--help"}, usage_of(program)},
        {{"-h"}, usage_of(program)},
        {{"in.z80", "out.asm", "--help"}, usage_of(program)},
        {{"--version"}, ""},
        {{"-V", "--help"}, ""},
        {{"in.z80", "-V"}, ""},
        {{"-", "-", "--help"}, usage_of(program)},
    };
    // Each case runs in a new directory. "-V" stops the help even when "--help" follows it.
    // "--help" still answers after file names, including "-" names.
    for (const auto& c : cases) {
        scratch_dir dir;
        const test::streams run = test::run_binary_with_streams(dir.path, c.args, "");
        EXPECT_EQ(0, run.status) << c.args[0];
        EXPECT_EQ(c.after_banner, test::after_banner(run.out)) << c.args[0];
        EXPECT_EQ("", run.err) << c.args[0];
        EXPECT_TRUE(std::filesystem::is_empty(dir.path)) << c.args[0];
    }
}

// strict: status 1 once any warning was written, from the source or about
// the command line; the output is written all the same.
TEST(Driver, StrictEndsWithStatusOneAfterAnyWarning) {
    const struct {
        std::string source;
        std::vector<std::string> options;
        int status;
    } cases[] = {
        {" nop\n", {"strict"}, 0},
        {" nop\n", {"STRICT", "turbo", "debug"}, 0},
        {" daa\n", {"strict"}, 1},
        {" daa\n", {}, 0},
        {".list\n", {"cleanup", "strict"}, 1},
        {" nop\n", {"strict", "smc"}, 1},
        {" nop\n", {"smc"}, 0},
        // The zkart3dhack notice is about the option, not a warning of the run.
        {" nop\n", {"strict", "zkart3dhack"}, 0},
    };
    for (const auto& c : cases) {
        // Strict changes only the status, so the output file must exist in every case.
        const test::run_result run = test::convert_source(c.source, c.options, false);
        EXPECT_EQ(c.status, run.status) << c.source << c.options.size();
        EXPECT_TRUE(run.output_exists);
    }
}

// "-" is standard input as the source and standard output as the program;
// then the banner, warnings and messages go to standard error.
TEST(Driver, DashReadsStandardInputAndWritesStandardOutput) {
    const std::string source = " daa\n";
    const std::string warning = "******** WARNING: Error on instruction daa , \n";
    const std::string listing = listing_head + "   Line: daa\nInstruc: daa - Arg1  - Arg2 \n";
    scratch_dir dir;

    // The source comes from standard input and the listing goes to a file. Standard output carries
    // only the banner, and in debug mode there is no warning.
    test::streams run = test::run_binary_with_streams(dir.path, {"-", "out.lst", "debug"}, source);
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(listing, test::read_file(dir / "out.lst"));
    EXPECT_EQ("", test::after_banner(run.out));
    EXPECT_EQ("", run.err);

    test::write_file(dir / "in.z80", source);
    // The conversion goes to standard output with the warning inside it. The console lines, with
    // the file name and line, move to standard error.
    run = test::run_binary_with_streams(dir.path, {"in.z80", "-", "nooriginal"}, "");
    EXPECT_EQ(0, run.status);
    EXPECT_NE(std::string::npos, run.out.find("**** This program converted")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find(warning)) << run.out;
    const std::string count = "1 warning: 1 Error on instruction\n";
    EXPECT_EQ("in.z80:1: " + warning + count, test::after_banner(run.err));

    // Debug mode writes no warning for daa, so strict still ends with status 0.
    run = test::run_binary_with_streams(dir.path, {"-", "-", "debug", "strict"}, source);
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(listing, run.out);
    EXPECT_EQ("", test::after_banner(run.err));

    // The strict conversion warns, so the status is 1.
    run = test::run_binary_with_streams(dir.path, {"-", "-", "strict"}, source);
    EXPECT_EQ(1, run.status);
    // Standard input has no name of its own.
    EXPECT_EQ("<stdin>:1: " + warning + count, test::after_banner(run.err));

    // A missing input gives status 27 even when the output is standard output. Nothing is written
    // to standard output, and the message goes to standard error.
    run = test::run_binary_with_streams(dir.path, {"missing.z80", "-"}, "");
    EXPECT_EQ(27, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_EQ("Unable to open input file!\n", test::after_banner(run.err));
}

}  // namespace
}  // namespace zedmorph
