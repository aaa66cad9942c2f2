/*
 * Runs an assembled case on the Z80 side, builds the command-line words for the converted program,
 * and reports how two side results differ. The two run functions each fill a side_result, and
 * difference compares them: an empty report means equal status and identical output lines.
 */
#include "cosim_run.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "scratch_folder.h"

namespace cosim {

// If tools are missing, only skipped is set and status stays 0. An assembly error gives status -1
// with the assembler's message, so it never passes as a clean exit.
side_result run_z80_side(const std::string& source_path, const run_request& request)
{
    side_result result;
    if (result.skipped = z80_side_missing(); !result.skipped.empty()) return result;
    z80_image image = assemble_for_z80(source_path);
    if (!image.error.empty()) {
        result.status = -1;
        result.message = image.error;
        return result;
    }
    run_outcome outcome = run_on_z80(image, request);
    result.status = outcome.status;
    result.output = outcome.output;
    result.message = outcome.message;
    return result;
}

// The keys and step limit come first, then --state, then one --dump per region. For example,
// {0x8DF0, 3} becomes "--dump 8DF0:3".
std::vector<std::string> run_arguments(const run_request& request, const std::string& keys_path)
{
    std::vector<std::string> words{"--keys", keys_path, "--steps", std::to_string(request.step_limit)};
    if (request.write_state) words.push_back("--state");
    for (auto [start, length] : request.dumps) {
        char text[16];
        std::snprintf(text, sizeof text, "%04X:%X", start, length);
        words.insert(words.end(), {"--dump", text});
    }
    return words;
}

namespace {

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::string difference(const side_result& z80, const side_result& m68k)
{
    std::ostringstream report;
    if (z80.status != m68k.status)
        report << "status: Z80 " << z80.status << " (" << z80.message << "), 68000 " << m68k.status << " ("
               << m68k.message << ")\n";
    auto left = lines_of(z80.output), right = lines_of(m68k.output);
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        std::string a = i < left.size() ? left[i] : "(nothing)";
        std::string b = i < right.size() ? right[i] : "(nothing)";
        if (a != b) report << "line " << i + 1 << ":\n  Z80:   " << a << "\n  68000: " << b << '\n';
    }
    return report.str();
}

}  // namespace cosim
