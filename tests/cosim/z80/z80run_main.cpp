// z80run: a TI-85 shell source run on a Z80, with the command line of a
// converted program, so that the two runs can be compared line by line.
//   z80run prog.z80 [--keys FILE|-] [--steps N] [--state] [--dump ADDR:LEN] ... [--t-states]
// --t-states adds the count of the Z80's clock periods on standard error, and
// of those spent in ldir and lddr.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "scratch_folder.h"
#include "ti85_model.h"
#include "z80_machine.h"

namespace {

int usage()
{
    // 64 is the usage error of the sysexits convention.
    std::cerr << "usage: z80run prog.z80 [--keys FILE|-] [--steps N] [--state] [--dump ADDR:LEN] ... [--t-states]\n";
    return 64;
}

// Both parts are hex without a prefix; for example, "9000:10" asks for 16 bytes from $9000. Text
// with no digits throws and is caught here. Trailing text after the digits is ignored, and values
// above $FFFF are cut to 16 bits.
bool parse_dump(const std::string& text, std::pair<std::uint16_t, std::uint16_t>& dump)
{
    auto colon = text.find(':');
    if (colon == std::string::npos) return false;
    try {
        dump = {static_cast<std::uint16_t>(std::stoul(text.substr(0, colon), nullptr, 16)),
                static_cast<std::uint16_t>(std::stoul(text.substr(colon + 1), nullptr, 16))};
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string source;
    cosim::run_request request;
    bool show_t_states = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option that needs a value but comes last falls through to the usage error, because it
        // begins with "--".
        bool has_value = i + 1 < argc;
        if (arg == "--state") {
            request.write_state = true;
        } else if (arg == "--t-states") {
            show_t_states = true;
        } else if (arg == "--keys" && has_value) {
            std::string file = argv[++i];
            // A dash reads the whole key script from standard input.
            if (file == "-") {
                std::ostringstream keys;
                keys << std::cin.rdbuf();
                request.keys = keys.str();
            } else {
                request.keys = cosim::read_file(file);
            }
        } else if (arg == "--steps" && has_value) {
            request.step_limit = std::stoul(argv[++i]);
        } else if (arg == "--dump" && has_value) {
            std::pair<std::uint16_t, std::uint16_t> dump;
            if (!parse_dump(argv[++i], dump)) return usage();
            request.dumps.push_back(dump);
        } else if (source.empty() && !arg.starts_with("--")) {
            source = arg;
        } else {
            return usage();
        }
    }
    if (source.empty()) return usage();
    // Exit status 69 when pasmo cannot be run, 65 when the source does not assemble.
    if (const std::string missing = cosim::z80_side_missing(); !missing.empty()) {
        std::cerr << "z80run: " << missing << '\n';
        return 69;
    }
    cosim::z80_image image = cosim::assemble_for_z80(source);
    if (!image.error.empty()) {
        std::cerr << "z80run: " << image.error << '\n';
        return 65;
    }
    cosim::run_outcome outcome = cosim::run_on_z80(image, request);
    // The program's output is written and flushed first, so it comes before the diagnostics on
    // standard error.
    std::cout << outcome.output << std::flush;
    unsigned long first_place = 0;
    if (unsigned long uses = ti85_rom_use_count(&first_place); uses > 0) {
        char place[8];
        // first_place 0x9012 prints as $9012; the buffer holds the $, four digits and the
        // terminator.
        std::snprintf(place, sizeof place, "$%04lX", first_place);
        std::cerr << "z80run: the program used the ROM ($0000-$7FFF) as memory " << uses
                  << (uses == 1 ? " time" : " times") << " (the first at " << place
                  << "): reads gave 0, writes were ignored\n";
    }
    if (!outcome.message.empty()) std::cerr << outcome.message << '\n';
    if (show_t_states)
        std::cerr << "T-states: " << outcome.t_states << " (block moves " << outcome.block_move_t_states << ")\n";
    // 0 at a clean end, otherwise one of the status_ codes from z80_machine.h.
    return outcome.status;
}
