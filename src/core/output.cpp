#include "core/output.h"

#include <cstdarg>
#include <string>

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

// printf's text of format into line, by vsnprintf.
void format_general(std::string& line, const char* format, std::va_list args) {
    std::va_list measure;
    va_copy(measure, args);
    const int size = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    line.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
}

}  // namespace

void emit(const char* format, ...) {
    // One buffer for every line, so that each call is one write into the
    // stream and, once the buffer has grown, no allocation.
    static std::string line;
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    if (!format_plain(line, format, args)) format_general(line, format, again);
    va_end(again);
    va_end(args);
    if (output_rewrite) output_rewrite(line);
    std::fwrite(line.data(), 1, line.size(), output_file);
}

void say(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vfprintf(console_file, format, args);
    va_end(args);
}

void warn(const char* format, ...) {
    ++warnings_written;
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    std::vfprintf(output_file, format, args);
    std::vfprintf(console_file, format, again);
    va_end(again);
    va_end(args);
}

void warn_console(const char* format, ...) {
    ++warnings_written;
    std::va_list args;
    va_start(args, format);
    std::vfprintf(console_file, format, args);
    va_end(args);
}

}  // namespace zedmorph
