// Conditional assembly: #if, #ifdef, #ifndef, #else and #endif (also with
// "."), nested to any depth within one file. Lines of a branch not taken
// make no items beyond the line reader's own (the line and its comment), so
// that they still show in the output as original lines.
#pragma once

#include <string_view>

namespace zedmorph {

// if, ifdef, ifndef, else or endif, in any case.
bool is_conditional_word(std::string_view word);

// `word` is one of those, `rest` the text after it.
void conditional_directive(std::string_view word, std::string_view rest);

// The current file is inside a branch that is not taken.
bool reading_skipped();

// A line met while skipping: only a conditional directive at its start
// counts, to keep the nesting.
void skim_skipped_line(std::string_view line);

// At the end of a file: a warning for each branch still open.
void close_open_conditionals();

}  // namespace zedmorph
