// Where the converted program and the console text go. Every warning is
// written into the output file at the point where it arises, then printed on
// the console.
#pragma once

#include <cstdio>
#include <string_view>

namespace zedmorph {

inline std::FILE* output_file = nullptr;
inline std::FILE* console_file = stdout;

// printf into the output file.
void emit(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf onto the console.
void say(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf into the output file, then the same text onto the console after
// the "file:line: " of current_origin. The warning is counted by its kind:
// the fixed words of the format after "******** WARNING: ", up to the first
// conversion.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Forgets the warnings counted so far.
void reset_warning_counts();

// When the run wrote warnings: one console line with their number by kind,
// in the order each kind first arose.
void say_warning_summary();

}  // namespace zedmorph
