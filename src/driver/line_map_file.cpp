/*
 * Writes the line map beside the output file. begin_line_map starts the map before conversion, but
 * only when the run converts, asks for a map, and writes to a named file. finish_line_map
 * afterwards takes the map text and saves it under the output name plus ".map". It refuses when
 * that name is the open input file.
 */
#include "driver/line_map_file.h"

#include <sys/stat.h>

#include "codegen/line_map.h"
#include "core/options.h"
#include "core/output.h"

namespace zedmorph {

namespace {

std::string map_name(const std::string& output_name) { return output_name + ".map"; }

// Links count: the test is on device and inode.
bool names_file_of(std::FILE* input, const std::string& name) {
    struct stat in_stat {};
    struct stat name_stat {};
    // An input that is no open stream, or that fstat cannot describe, never matches.
    if (!input || fstat(fileno(input), &in_stat) != 0) return false;
    if (stat(name.c_str(), &name_stat) != 0) return false;
    return in_stat.st_dev == name_stat.st_dev && in_stat.st_ino == name_stat.st_ino;
}

}  // namespace

void begin_line_map(const std::string& output_name) {
    if (!options.line_map || options.mode != MODE_CONVERT) return;
    if (output_name == "-") {
        warn_console("******** WARNING: No line map for standard output\n");
        return;
    }
    start_line_map();
}

bool finish_line_map(const std::string& output_name, std::FILE* input) {
    const std::string text = line_map_text();
    // Empty map text counts as success and creates no file.
    if (text.empty()) return true;
    const std::string name = map_name(output_name);
    // Refused when the map's name reaches the input file itself, even through a link, since fopen
    // with "w" would truncate the source.
    bool ok = !names_file_of(input, name);
    std::FILE* file = ok ? std::fopen(name.c_str(), "w") : nullptr;
    ok = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (file && std::fclose(file) != 0) ok = false;
    if (!ok) say("Unable to write line map!\n");
    return ok;
}

}  // namespace zedmorph
