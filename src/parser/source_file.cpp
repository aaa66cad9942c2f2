#include "parser/source_file.h"

#include <string>
#include <string_view>

#include "core/nocase.h"
#include "core/source_origin.h"
#include "parser/conditionals.h"
#include "parser/define_substitution.h"
#include "parser/directives.h"
#include "parser/file_reading.h"
#include "parser/lexer.h"
#include "parser/line_reader.h"
#include "parser/parser.h"
#include "parser/statements.h"
#include "symbols/definitions.h"

namespace zedmorph {

namespace {

// "equ" or ".equ" in any case, standing as a word of its own: TASM's
// spellings of "=". Returns where the value starts, or no_position.
std::size_t equ_value_start(std::string_view line, std::size_t rest) {
    std::size_t p = rest;
    if (line[p] == '.') ++p;
    if (line.size() - p < 3 || !equals_nocase(line.substr(p, 3), "equ")) return no_position;
    p += 3;
    if (p < line.size() && !is_space_or_tab(line[p])) return no_position;
    return p;
}

// The dialect's preprocessor has replaced the defined constants in an
// equate's value before its assembler reads it.
void define_equate_replaced(std::string_view name, std::string_view text) {
    define_equate(name, replace_defines(text));
}

// `name .equ value` is `name = value`.
void define_equ(std::string_view name, std::string_view value) {
    std::string text(1, '=');
    text.append(value);
    define_equate_replaced(name, text);
}

// A line that starts in the first column with something else than a blank
// or a directive: a label, with or without a colon, or the name of an equate.
void parse_label_field(std::string_view line) {
    std::string word;
    const std::size_t after_word = copy_word(line, 0, word);
    // A colon inside the first word followed directly by text ends the
    // label there; the colon of the first column does not count, nor does
    // one in a string further on.
    const std::size_t colon = line.substr(0, after_word).find(':', 1);
    if (colon != std::string_view::npos && colon + 1 < after_word &&
        !is_space_or_tab(line[colon + 1])) {
        if (const std::size_t value = equ_value_start(line, colon + 1); value != no_position) {
            define_equ(line.substr(0, colon), line.substr(value));
            return;
        }
        define_label(std::string(line.substr(0, colon)));
        parse_statements(line.substr(colon + 1));
        return;
    }
    const std::size_t rest = skip_blanks(line, after_word);
    if (rest == no_position) {
        define_label(word);
    } else if (line[rest] == ':' && !word.empty() && word.back() != ':') {
        // `kp :` is the label kp, as the programs' assembler read it.
        define_label(word);
        parse_statements(line.substr(rest + 1));
    } else if (line[rest] == '=') {
        define_equate_replaced(word, line.substr(rest));
    } else if (const std::size_t value = equ_value_start(line, rest); value != no_position) {
        if (word.size() > 1 && word.back() == ':') word.pop_back();
        define_equ(word, line.substr(value));
    } else {
        define_label(word);
        parse_statements(line.substr(rest));
    }
}

void parse_line(std::string_view line) {
    if (line.empty() || is_space_or_tab(line[0])) {
        parse_statements(line);
    } else if (is_directive_start(line[0])) {
        // The rest of the line is the directive's own, backslashes included.
        parse_directive(line.substr(1));
    } else {
        parse_label_field(line);
    }
}

}  // namespace

int parse_file(std::FILE* file, std::string_view name) {
    file_reading reading;
    file_reading* const outer_file = current_file;
    const source_origin outer_origin = current_origin;
    current_file = &reading;
    current_origin = open_source_origin(name);
    // Each file level keeps its own line: the statements after an include
    // on the same line are parsed once the include file is read.
    std::string line;
    while (!reading.ended && read_source_line(file, line)) {
        if (reading_skipped()) {
            skim_skipped_line(line);
        } else {
            parse_line(line);
        }
    }
    close_open_conditionals();
    current_file = outer_file;
    current_origin = outer_origin;
    return line_count;
}

void end_current_file() {
    if (current_file) current_file->ended = true;
}

bool current_file_ended() { return current_file && current_file->ended; }

}  // namespace zedmorph
