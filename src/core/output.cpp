#include "core/output.h"

#include <cstdarg>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/source_origin.h"

namespace zedmorph {

namespace {

// A whole conversion emits several lines per source line, nearly all of them
// plain text with a few %s and %d; vfprintf's general machinery was the
// largest single cost of writing them. Only these two conversions (and %%)
// are formatted here, with exactly printf's text; a format with any other
// conversion is left to vfprintf.

void append_int(std::string& out, int value) {
    char digits[16];
    char* end = digits + sizeof digits;
    char* p = end;
    // Unsigned, so that the most negative int has a magnitude too.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--p = '-';
    out.append(p, static_cast<std::size_t>(end - p));
}

// The text of format in line, in one pass; false, with line incomplete, at
// a conversion other than %s, %d and %%.
bool format_plain(std::string& line, const char* format, std::va_list args) {
    line.clear();
    for (const char* p = format;; p += 2) {
        const char* run = p;
        while (*p != '\0' && *p != '%') ++p;
        line.append(run, static_cast<std::size_t>(p - run));
        if (*p == '\0') return true;
        switch (p[1]) {
        case 's': {
            const char* text = va_arg(args, const char*);
            line.append(text ? text : "(null)");
            break;
        }
        case 'd':
            append_int(line, va_arg(args, int));
            break;
        case '%':
            line.push_back('%');
            break;
        default:
            return false;
        }
    }
}

// Each kind with its count, in the order the kinds first arose; a run
// meets only a handful of kinds.
std::vector<std::pair<std::string, int>> warning_counts;

std::string_view warning_kind(std::string_view format) {
    constexpr std::string_view lead = "******** WARNING: ";
    if (format.substr(0, lead.size()) == lead) format.remove_prefix(lead.size());
    format = format.substr(0, format.find_first_of("%\n"));
    // "... the target of %s at %s" is of the kind "... the target".
    for (bool trimmed = true; trimmed;) {
        while (!format.empty() && (format.back() == ' ' || format.back() == ':')) {
            format.remove_suffix(1);
        }
        trimmed = false;
        for (std::string_view joint : {" of", " at", " in", " to"}) {
            if (format.size() > joint.size() &&
                format.substr(format.size() - joint.size()) == joint) {
                format.remove_suffix(joint.size());
                trimmed = true;
            }
        }
    }
    return format;
}

void count_warning(std::string_view kind) {
    for (auto& [name, count] : warning_counts) {
        if (name == kind) {
            ++count;
            return;
        }
    }
    warning_counts.emplace_back(kind, 1);
}

std::string before_next_emit;

// printf's text of format into line, by vsnprintf.
void format_general(std::string& line, const char* format, std::va_list args) {
    std::va_list measure;
    va_copy(measure, args);
    const int size = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    line.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
}

// Lines written by emit (not by emit_layout) in this run.
std::uint64_t statement_lines = 0;

void write_line(const char* format, std::va_list args) {
    // One buffer for every line, so that each call is one write into the
    // stream and, once the buffer has grown, no allocation.
    static std::string line;
    std::va_list again;
    va_copy(again, args);
    if (!format_plain(line, format, args)) format_general(line, format, again);
    va_end(again);
    if (!before_next_emit.empty()) {
        if (output_observer) output_observer(before_next_emit);
        std::fwrite(before_next_emit.data(), 1, before_next_emit.size(), output_file);
        before_next_emit.clear();
    }
    if (output_observer) output_observer(line);
    std::fwrite(line.data(), 1, line.size(), output_file);
}

}  // namespace

void emit(const char* format, ...) {
    ++statement_lines;
    std::va_list args;
    va_start(args, format);
    write_line(format, args);
    va_end(args);
}

void emit_layout(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    write_line(format, args);
    va_end(args);
}

std::uint64_t statements_emitted() { return statement_lines; }

void emit_before_next(std::string_view text) { before_next_emit = text; }

bool emit_before_next_waits() { return !before_next_emit.empty(); }

void say(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vfprintf(console_file, format, args);
    va_end(args);
}

void warn(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    if (output_observer) {
        std::va_list observed;
        va_copy(observed, args);
        std::string text;
        format_general(text, format, observed);
        va_end(observed);
        output_observer(text);
    }
    std::vfprintf(output_file, format, args);
    std::fputs(origin_prefix(current_origin).c_str(), console_file);
    std::vfprintf(console_file, format, again);
    va_end(again);
    va_end(args);
    count_warning(warning_kind(format));
}

void reset_warning_counts() {
    warning_counts.clear();
    statement_lines = 0;
}

int warnings_written() {
    int total = 0;
    for (const auto& kind : warning_counts) total += kind.second;
    return total;
}

void say_warning_summary() {
    const int total = warnings_written();
    if (total == 0) return;
    std::string line = std::to_string(total) + (total == 1 ? " warning:" : " warnings:");
    const char* separator = " ";
    for (const auto& [name, count] : warning_counts) {
        line += separator + std::to_string(count) + " " + name;
        separator = ", ";
    }
    say("%s\n", line.c_str());
}

void warn_console(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vfprintf(console_file, format, args);
    va_end(args);
    count_warning(warning_kind(format));
}

}  // namespace zedmorph
