// Where the converted program and the console text go. Every warning is
// written into the output file at the point where it arises, then printed on
// the console.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace zedmorph {

inline std::FILE* output_file = nullptr;
inline std::FILE* console_file = stdout;

// Sees every piece of text written into the output file (the line map
// counts its lines); none: nothing watches.
inline void (*output_observer)(std::string_view text) = nullptr;

// printf into the output file. Inside a translation each call writes one
// statement: a 68000 instruction or a macro call.
void emit(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same for a line that takes no room in the program where a statement
// would be expected: a label or a commented-out statement.
void emit_layout(const char* format, ...) __attribute__((format(printf, 1, 2)));

// How many times emit was called in this run (reset with the warning
// counts); the size count takes the difference over a stretch of writing.
std::uint64_t statements_emitted();

// Text that the next emit writes before its own, once: a mark that belongs
// before whatever code comes first, which only the code knows. Empty: none.
void emit_before_next(std::string_view text);

// True while text given to emit_before_next waits for an emit.
bool emit_before_next_waits();

// printf onto the console.
void say(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf into the output file, then the same text onto the console after
// the "file:line: " of current_origin; counts as a warning. Warnings are
// also counted by kind: the fixed words of the format after
// "******** WARNING: ", up to the first conversion.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A warning about the command line rather than the source: onto the console
// only, and counted.
void warn_console(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Warnings written in this run, of every kind, for the option strict.
int warnings_written();

// Forgets the warnings counted so far, and the statements.
void reset_warning_counts();

// When the run wrote warnings: one console line with their number by kind,
// in the order each kind first arose.
void say_warning_summary();

}  // namespace zedmorph
