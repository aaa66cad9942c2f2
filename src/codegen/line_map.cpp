/*
 * Maps output lines back to the source lines they came from. start_line_map installs count_lines
 * as the output observer, so each emitted newline is counted. note_output_origin opens a stretch
 * at the next output line whenever the origin changes, and line_map_text writes one line per
 * stretch. reset_line_map stops the counting and clears every stretch.
 */
#include "codegen/line_map.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/output.h"

namespace zedmorph {

namespace {

struct stretch {
    std::size_t first_output_line;
    source_origin origin;
};

bool keeping_map = false;
std::size_t lines_written = 0;
std::vector<stretch> stretches;

void count_lines(std::string_view text) {
    lines_written += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

bool same_origin(source_origin a, source_origin b) {
    // A line of 0 means no origin, and two such origins match whatever their file, since
    // line_map_text writes no file for them.
    if (a.line == 0 || b.line == 0) return a.line == b.line;
    return a.file == b.file && a.line == b.line;
}

}  // namespace

void start_line_map() {
    reset_line_map();
    keeping_map = true;
    output_observer = count_lines;
    stretches.push_back({1, source_origin{}});
}

void note_output_origin(source_origin origin) {
    if (!keeping_map) return;
    const std::size_t next_line = lines_written + 1;
    if (same_origin(stretches.back().origin, origin)) return;
    // A stretch that got no line gives way to the next.
    if (stretches.back().first_output_line == next_line) {
        stretches.pop_back();
        // After dropping the empty stretch, an origin equal to the one before it extends that
        // stretch rather than repeating it.
        if (!stretches.empty() && same_origin(stretches.back().origin, origin)) return;
    }
    stretches.push_back({next_line, origin});
}

std::string line_map_text() {
    if (!keeping_map) return {};
    std::string text = "# zedmorph line map: output line, source line, source file\n";
    for (const stretch& s : stretches) {
        const bool has_line = s.origin.line != 0 && s.origin.file < source_file_names.size();
        text += std::to_string(s.first_output_line);
        text += has_line ? " " + std::to_string(s.origin.line) + " " + source_file_names[s.origin.file]
                         : std::string(" 0 -");
        text += '\n';
    }
    return text;
}

void reset_line_map() {
    keeping_map = false;
    lines_written = 0;
    stretches.clear();
    output_observer = nullptr;
}

}  // namespace zedmorph
