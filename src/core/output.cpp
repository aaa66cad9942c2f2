#include "core/output.h"

#include <cstdarg>
#include <cstring>
#include <string>

namespace zedmorph {

namespace {

// A whole conversion emits several lines per source line, nearly all of them
// plain text with a few %s and %d; vfprintf's general machinery was the
// largest single cost of writing them. Only these two conversions (and %%)
// are formatted here, with exactly printf's text; any other format goes to
// vfprintf unchanged.
bool is_plain_format(const char* format) {
    for (const char* p = std::strchr(format, '%'); p; p = std::strchr(p + 2, '%')) {
        if (p[1] != 's' && p[1] != 'd' && p[1] != '%') return false;
    }
    return true;
}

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

// The text of a plain format, built in one buffer that is reused, so that
// each call is one write into the stream.
void write_plain(std::FILE* file, const char* format, std::va_list args) {
    static std::string line;
    line.clear();
    const char* p = format;
    while (const char* percent = std::strchr(p, '%')) {
        line.append(p, static_cast<std::size_t>(percent - p));
        switch (percent[1]) {
        case 's': {
            const char* text = va_arg(args, const char*);
            line.append(text ? text : "(null)");
            break;
        }
        case 'd':
            append_int(line, va_arg(args, int));
            break;
        default:
            line.push_back('%');
            break;
        }
        p = percent + 2;
    }
    line.append(p);
    std::fwrite(line.data(), 1, line.size(), file);
}

}  // namespace

void emit(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    if (is_plain_format(format)) {
        write_plain(output_file, format, args);
    } else {
        std::vfprintf(output_file, format, args);
    }
    va_end(args);
}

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
    std::vfprintf(output_file, format, args);
    std::vfprintf(console_file, format, again);
    va_end(again);
    va_end(args);
}

}  // namespace zedmorph
