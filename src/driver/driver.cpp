#include "driver/driver.h"

#include <sys/stat.h>

#include <cstdio>
#include <new>

#include "analysis/flag_liveness.h"
#include "analysis/pair_tracking.h"
#include "analysis/word_alignment.h"
#include "codegen/writer.h"
#include "core/item_list.h"
#include "core/nocase.h"
#include "core/options.h"
#include "core/output.h"
#include "core/version.h"
#include "driver/run_state.h"
#include "parser/listing.h"
#include "parser/parser.h"

namespace zedmorph {

namespace {

// Each status is the length of its message, as for the input file.
constexpr int status_usage = 666;
constexpr int status_no_input = 27;
constexpr int status_output_failed = 28;
constexpr int status_out_of_memory = 1;

void print_banner() {
    say("Zedmorph version %s - Z-80 assembly Source converter\n\n", zedmorph_version);
    say("Copyright (c) 2026 the Zedmorph authors\n\n");
}

void print_usage(const std::string& program) {
    say("Usage: %s infile outfile [options]\n\n", program.c_str());
    say("Main program options\n");
    say("debug          Write parser debugging info instead of converting\n");
    say("cleanup        Make cleaned up Z80 source instead of converting\n");
    say("nooriginal     Don't put original lines as comments in 68K output\n");
    say("\nCode conversion options - Refer to manual for complete descriptions\n");
    say("exs            Stores stack return values as Z80 addresses\n");
    say("smc1           Handle self-modifying code like 'ld (&code+1),a'\n");
    say("smc2           Handle self-modifying code like 'ld hl,&code+1 \\ ld (hl), a'\n");
    say("turbo          Makes programs faster but require 32K free memory\n");
    say("\nProgram-specifc hacks - Refer to manual for complete descriptions\n");
}

// Every matching word applies, in command-line order; anything else is
// ignored without a word.
void read_options(const std::vector<std::string>& args) {
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (equals_nocase(word, "debug")) options.mode = MODE_DEBUG;
        if (equals_nocase(word, "cleanup")) options.mode = MODE_CLEANUP;
        if (equals_nocase(word, "nooriginal")) options.original_lines = 0;
        if (equals_nocase(word, "exs")) options.exs = 1;
        if (equals_nocase(word, "smc1")) options.smc1 = 1;
        if (equals_nocase(word, "smc2")) options.smc2 = 1;
        if (equals_nocase(word, "turbo")) options.turbo = 1;
        if (equals_nocase(word, "nocase")) options.nocase = 1;
        if (equals_nocase(word, "zkart3dhack")) {
            say("******** WARNING : This hack is not yet completely stable !!!\n");
            options.zkart3dhack = HACK_ARMED;
            options.smc1 = 1;
            options.exs = 1;
        }
    }
}

// Opening the input as the output would empty it before it is read; links
// count, so the test is on device and inode.
bool is_same_file(std::FILE* input, const std::string& output_name) {
    struct stat in_stat {};
    struct stat out_stat {};
    if (fstat(fileno(input), &in_stat) != 0) return false;
    if (stat(output_name.c_str(), &out_stat) != 0) return false;
    return in_stat.st_dev == out_stat.st_dev && in_stat.st_ino == out_stat.st_ino;
}

void run_mode_passes() {
    switch (options.mode) {
    case MODE_CONVERT:
        analyze_flags();
        align_instructions();
        track_register_pairs();
        write_program();
        break;
    case MODE_DEBUG:
        write_parser_listing();
        break;
    case MODE_CLEANUP:
        break;
    }
}

int convert(const std::vector<std::string>& args, std::FILE*& input) {
    print_banner();
    if (args.size() <= 2) {
        print_usage(args.empty() ? std::string() : args[0]);
        return status_usage;
    }
    input = std::fopen(args[1].c_str(), "r");
    if (!input) {
        say("Unable to open input file!\n");
        return status_no_input;
    }
    if (is_same_file(input, args[2])) {
        say("Input and output are the same file!\n");
        return status_output_failed;
    }
    output_file = std::fopen(args[2].c_str(), "w");
    if (!output_file) {
        say("Unable to open output file!\n");
        return status_output_failed;
    }
    // The output is several times the size of the source; large writes
    // spare the system thousands of calls. The buffer outlives the stream,
    // which is closed at the end of every run.
    static char output_buffer[1 << 16];
    std::setvbuf(output_file, output_buffer, _IOFBF, sizeof output_buffer);
    read_options(args);
    if (parse_program(input, args[1]) != 0) run_mode_passes();
    say_warning_summary();
    return 0;
}

// A full disk or an I/O error shows on the stream only at the end.
bool close_output() {
    bool ok = std::fflush(output_file) == 0 && !std::ferror(output_file);
    ok = (std::fclose(output_file) == 0) && ok;
    output_file = nullptr;
    return ok;
}

}  // namespace

int run_zedmorph(const std::vector<std::string>& args) {
    reset_run_state();
    std::FILE* input = nullptr;
    int status;
    try {
        status = convert(args, input);
    } catch (const std::bad_alloc&) {
        say("Out of memory!\n");
        status = status_out_of_memory;
    }
    if (input) std::fclose(input);
    if (output_file && !close_output() && status == 0) {
        say("Unable to write output file!\n");
        status = status_output_failed;
    }
    std::fflush(console_file);
    return status;
}

}  // namespace zedmorph
