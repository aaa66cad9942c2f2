#include "core/output.h"

#include <cstdarg>

namespace zedmorph {

void emit(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vfprintf(output_file, format, args);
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
