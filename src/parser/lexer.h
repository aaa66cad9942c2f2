// The small lexical steps shared by the statement splitter and the
// directives. A text is a string_view whose end is the end of the text;
// positions are indices into it, and `no_position` says a scan found nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/blanks.h"

namespace zedmorph {

inline constexpr std::size_t no_position = std::string_view::npos;

inline bool is_space_or_tab(char c) { return c == ' ' || c == '\t'; }

inline bool is_directive_start(char c) { return c == '#' || c == '.'; }

// The first position at or after `from` that is not a space or tab, or
// no_position when the text ends first.
std::size_t skip_blanks(std::string_view text, std::size_t from);

// Copies one word into `word`: it ends at a blank, tab or comma outside
// parentheses, or at the end of the text; blanks inside parentheses are
// dropped, and a quoted stretch is copied as it stands. Returns the position
// of the stopping character.
std::size_t copy_word(std::string_view text, std::size_t from, std::string& word);

// Passes over blanks, tabs and commas, then copies a word.
std::size_t next_word(std::string_view text, std::size_t from, std::string& word);

// Copies an instruction operand: up to the next comma (consumed) or the end,
// blanks dropped except inside quotes; parentheses and quotes do not protect
// a comma. Returns the
// position after the comma, the end of the text, or no_position when only
// blanks (or nothing, `from` being no_position) were left.
std::size_t copy_operand(std::string_view text, std::size_t from, std::string& operand);

// As copy_operand, for a db value: a double-quoted run keeps its blanks and
// commas, a single-quoted one its blanks.
std::size_t copy_data_operand(std::string_view text, std::size_t from, std::string& operand);

}  // namespace zedmorph
