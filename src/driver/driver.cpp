#include "driver/driver.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "analysis/closed_labels.h"
#include "analysis/extend_carry.h"
#include "analysis/flag_liveness.h"
#include "analysis/flag_word_liveness.h"
#include "analysis/kept_flags.h"
#include "analysis/pair_liveness.h"
#include "analysis/pair_tracking.h"
#include "analysis/patched_operands.h"
#include "analysis/return_addresses.h"
#include "analysis/shell_placement.h"
#include "analysis/tail_calls.h"
#include "analysis/word_alignment.h"
#include "codegen/program_size.h"
#include "codegen/writer.h"
#include "core/item_list.h"
#include "core/options.h"
#include "core/output.h"
#include "core/regular_file.h"
#include "core/version.h"
#include "driver/line_map_file.h"
#include "driver/option_words.h"
#include "driver/run_state.h"
#include "parser/listing.h"
#include "parser/parser.h"

namespace zedmorph {

namespace {

// Each status is the length of its message, as for the input file.
constexpr int status_done = 0;
constexpr int status_usage = 666;
constexpr int status_no_input = 27;
constexpr int status_output_failed = 28;
constexpr int status_out_of_memory = 1;
constexpr int status_strict_warnings = 1;
constexpr int status_too_large = 2;

// The file name that stands for standard input or standard output.
constexpr const char* standard_stream_name = "-";

void print_banner() {
    say("Zedmorph version %s - Z-80 assembly Source converter\n\n", zedmorph_version);
    say("Copyright (c) 2026 the Zedmorph authors\n\n");
}

void print_usage(const std::string& program) {
    say("Usage: %s infile outfile [options]\n", program.c_str());
    say("       %s --help | --version\n", program.c_str());
    say("infile - reads standard input; outfile - writes standard output\n\n");
    print_option_usage();
}

// --help and --version stand anywhere on the command line; the first decides.
enum class info_request { none, help, version };

info_request find_info_request(const std::vector<std::string>& args) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") return info_request::help;
        if (args[i] == "--version" || args[i] == "-V") return info_request::version;
    }
    return info_request::none;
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

// Only what can be read to an end is an input: a regular file, or
// standard input when it is open and not a folder.
std::FILE* open_input(const std::string& name) {
    if (name == standard_stream_name) return is_readable_stream(stdin) ? stdin : nullptr;
    std::size_t size = 0;
    return open_regular_file(name, size);
}

std::FILE* open_output(const std::string& name) {
    if (name == standard_stream_name) return stdout;
    std::FILE* file = std::fopen(name.c_str(), "w");
    // The output is several times the size of the source; large writes
    // spare the system thousands of calls. The buffer outlives the stream,
    // which is closed at the end of every run.
    static char output_buffer[1 << 16];
    if (file) std::setvbuf(file, output_buffer, _IOFBF, sizeof output_buffer);
    return file;
}

void run_mode_passes() {
    switch (options.mode) {
    case MODE_CONVERT:
        analyze_program();
        place_program();
        write_program();
        break;
    case MODE_DEBUG:
        write_parser_listing();
        break;
    case MODE_CLEANUP:
        break;
    }
}

// Streams a caller gives in place of the files the arguments name. The run
// takes each over where it would open its file, and closes it as it would
// close that file; one it never reached stays with the caller.
struct given_streams {
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
};

std::FILE* take(std::FILE*& given) {
    std::FILE* const stream = given;
    given = nullptr;
    return stream;
}

int convert(const std::vector<std::string>& args, info_request request, given_streams& given,
            std::FILE*& input) {
    print_banner();
    const std::string program = args.empty() ? std::string() : args[0];
    switch (request) {
    case info_request::help:
        print_usage(program);
        return status_done;
    case info_request::version:
        return status_done;
    case info_request::none:
        break;
    }
    if (args.size() <= 2) {
        print_usage(program);
        return status_usage;
    }
    const bool in_memory = given.input != nullptr;
    input = in_memory ? take(given.input) : open_input(args[1]);
    if (!input) {
        say("Unable to open input file!\n");
        return status_no_input;
    }
    if (!in_memory && args[2] != standard_stream_name && is_same_file(input, args[2])) {
        say("Input and output are the same file!\n");
        return status_output_failed;
    }
    output_file = given.output ? take(given.output) : open_output(args[2]);
    if (!output_file) {
        say("Unable to open output file!\n");
        return status_output_failed;
    }
    read_options(args);
    begin_line_map(args[2]);
    // Warnings name the file as given; standard input has no name.
    const std::string name = args[1] == standard_stream_name ? "<stdin>" : args[1];
    if (parse_program(input, name) != 0) run_mode_passes();
    say_warning_summary();
    if (!finish_line_map(args[2], input)) return status_output_failed;
    return program_too_large() ? status_too_large : status_done;
}

// A full disk or an I/O error shows on the stream only at the end. Standard
// output is flushed, not closed: the process (or the next in-process run)
// still owns it.
bool close_output() {
    bool ok = std::fflush(output_file) == 0 && !std::ferror(output_file);
    if (output_file != stdout) ok = (std::fclose(output_file) == 0) && ok;
    output_file = nullptr;
    return ok;
}

int finish(std::FILE* input, int status) {
    if (input && input != stdin) std::fclose(input);
    if (output_file && !close_output() && status == status_done) {
        say("Unable to write output file!\n");
        status = status_output_failed;
    }
    if (status == status_done && options.strict && warnings_written() > 0) {
        status = status_strict_warnings;
    }
    return status;
}

}  // namespace

void analyze_program() {
    // Patched operands come first: a jump whose target the program patches
    // may go anywhere, which the flag word's liveness (under fast) and pair
    // tracking both need to know; the patches do not depend on alignment,
    // whose padding goes before the labels of an instruction.
    find_patched_operands();
    // Flag liveness takes the flags an instruction keeps as read by it.
    find_kept_flags();
    analyze_flags();
    if (options.fast) {
        find_single_flags_in_ccr();
        find_carry_in_extend();
        drop_unread_flag_saves();
    }
    align_instructions();
    // Under fast, pair tracking carries its findings across closed labels.
    if (options.fast) find_closed_labels();
    track_register_pairs();
    // Under fast, where the address register follows a pair whose value no
    // path reads, the pair's data register may stay as it was.
    if (options.fast) mark_dead_pair_values();
    find_return_address_takers();
    find_tail_calls();
}

int run_with_streams(const std::vector<std::string>& args, given_streams& given) {
    reset_run_state();
    // With the program on standard output, everything else goes beside it.
    const info_request request = find_info_request(args);
    std::FILE* const console = console_file;
    if (args.size() > 2 && args[2] == standard_stream_name && console_file == stdout &&
        request == info_request::none) {
        console_file = stderr;
    }
    std::FILE* input = nullptr;
    int status;
    try {
        status = convert(args, request, given, input);
    } catch (const std::bad_alloc&) {
        say("Out of memory!\n");
        status = status_out_of_memory;
    }
    status = finish(input, status);
    std::fflush(console_file);
    console_file = console;
    return status;
}

int run_zedmorph(const std::vector<std::string>& args) {
    given_streams none;
    return run_with_streams(args, none);
}

memory_run run_zedmorph_in_memory(const std::vector<std::string>& args, std::string_view source) {
    memory_run result;
    char* output_text = nullptr;
    std::size_t output_size = 0;
    char* console_text = nullptr;
    std::size_t console_size = 0;
    given_streams given;
    // Some C libraries refuse a stream over no bytes: an empty source is a
    // stream over one byte that is read away at once.
    static char no_text = '\0';
    given.input = source.empty() ? fmemopen(&no_text, 1, "r")
                                 : fmemopen(const_cast<char*>(source.data()), source.size(), "r");
    if (given.input && source.empty()) std::fgetc(given.input);
    given.output = open_memstream(&output_text, &output_size);
    std::FILE* const console = open_memstream(&console_text, &console_size);
    if (!given.input || !given.output || !console) {
        for (std::FILE* stream : {given.input, given.output, console}) {
            if (stream) std::fclose(stream);
        }
        std::free(output_text);
        std::free(console_text);
        throw std::bad_alloc();
    }

    std::FILE* const saved_console = console_file;
    console_file = console;
    result.status = run_with_streams(args, given);
    console_file = saved_console;

    if (given.input) std::fclose(given.input);
    if (given.output) std::fclose(given.output);
    std::fclose(console);
    result.output.assign(output_text, output_size);
    result.console.assign(console_text, console_size);
    std::free(output_text);
    std::free(console_text);
    return result;
}

}  // namespace zedmorph
