/*
 * A table gives each option word its heading, its usage line and a function that sets fields of an
 * option_set. print_option_usage prints the listed rows under three headings. read_options matches
 * each argument from the fourth on against every row, letter case aside, and applies each match to
 * the global options.
 */
#include "driver/option_words.h"

#include "core/nocase.h"
#include "core/options.h"
#include "core/output.h"

namespace zedmorph {

namespace {

// The heading of the usage text a word is listed under.
enum option_group { GROUP_MAIN, GROUP_CONVERSION, GROUP_HACKS };

struct option_word {
    const char* word;
    option_group group;
    const char* usage;  // its line in the usage text; none: not listed
    void (*apply)(option_set& set);
};

// Arms the hack and also turns on smc1 and exs, so zkart3dhack alone sets all three; its warning
// is printed each time the word is applied.
void arm_zkart3dhack(option_set& set) {
    say("******** WARNING : This hack is not yet completely stable !!!\n");
    set.zkart3dhack = HACK_ARMED;
    set.smc1 = 1;
    set.exs = 1;
}

// Matched whole, letter case aside. The usage text lists the words of each
// heading in this order.
const option_word option_words[] = {
    {"debug", GROUP_MAIN, "Write parser debugging info instead of converting",
     [](option_set& set) { set.mode = MODE_DEBUG; }},
    {"cleanup", GROUP_MAIN, "Make cleaned up Z80 source instead of converting",
     [](option_set& set) { set.mode = MODE_CLEANUP; }},
    {"nooriginal", GROUP_MAIN, "Don't put original lines as comments in 68K output",
     [](option_set& set) { set.original_lines = 0; }},
    {"strict", GROUP_MAIN, "Exit with status 1 when the run wrote any warning",
     [](option_set& set) { set.strict = 1; }},
    {"map", GROUP_MAIN, "Also write outfile.map: the source line of each output line",
     [](option_set& set) { set.line_map = 1; }},
    {"exs", GROUP_CONVERSION, "Stores stack return values as Z80 addresses",
     [](option_set& set) { set.exs = 1; }},
    {"smc1", GROUP_CONVERSION, "Handle self-modifying code like 'ld (&code+1),a'",
     [](option_set& set) { set.smc1 = 1; }},
    {"smc2", GROUP_CONVERSION, "Handle self-modifying code like 'ld hl,&code+1 \\ ld (hl), a'",
     [](option_set& set) { set.smc2 = 1; }},
    {"turbo", GROUP_CONVERSION, "Makes programs faster but require 32K free memory",
     [](option_set& set) { set.turbo = 1; }},
    {"gas", GROUP_CONVERSION, "Write the output for GNU as (m68k-linux-gnu-as -M)",
     [](option_set& set) { set.gas = 1; }},
    {"fast", GROUP_CONVERSION, "Write faster code for the same program",
     [](option_set& set) { set.fast = 1; }},
    {"nocase", GROUP_CONVERSION, "Match names regardless of case, as TI assemblers did",
     [](option_set& set) { set.nocase = 1; }},
    {"zkart3dhack", GROUP_HACKS, nullptr, arm_zkart3dhack},
};

void print_group(option_group group) {
    for (const option_word& option : option_words) {
        // %-15s pads the word to 15 columns so the usage texts line up; a word of 15 or more
        // letters runs straight into its text.
        if (option.group == group && option.usage) say("%-15s%s\n", option.word, option.usage);
    }
}

}  // namespace

void print_option_usage() {
    say("Main program options\n");
    print_group(GROUP_MAIN);
    say("\nCode conversion options - Refer to manual for complete descriptions\n");
    print_group(GROUP_CONVERSION);
    say("\nProgram-specifc hacks - Refer to manual for complete descriptions\n");
    print_group(GROUP_HACKS);
}

void read_options(const std::vector<std::string>& args) {
    // Starts at index 3 because args[0] is the program name and args[1], args[2] are the input and
    // output files.
    for (std::size_t i = 3; i < args.size(); ++i) {
        bool known = false;
        // Every row is tried, without stopping at the first match.
        for (const option_word& option : option_words) {
            if (!equals_nocase(args[i], option.word)) continue;
            // Words apply in order, so later ones override earlier ones: "debug cleanup" leaves
            // mode at MODE_CLEANUP.
            option.apply(options);
            known = true;
        }
        if (!known) warn_console("******** WARNING: Unknown option %s\n", args[i].c_str());
    }
}

}  // namespace zedmorph
