#include "parser/source_file.h"

#include <string>
#include <string_view>

#include "parser/directives.h"
#include "parser/lexer.h"
#include "parser/line_reader.h"
#include "parser/parser.h"
#include "parser/statements.h"
#include "symbols/definitions.h"

namespace zedmorph {

namespace {

// A line that starts in the first column with something else than a blank
// or a directive: a label, with or without a colon, or the name of an equate.
void parse_label_field(std::string_view line) {
    std::string word;
    const std::size_t after_word = copy_word(line, 0, word);
    // A colon followed directly by text ends the label wherever it stands;
    // the colon of the first column does not count.
    const std::size_t colon = line.find(':', 1);
    if (colon != std::string_view::npos && colon + 1 < line.size() &&
        !is_space_or_tab(line[colon + 1])) {
        define_label(std::string(line.substr(0, colon)));
        parse_statements(line.substr(colon + 1));
        return;
    }
    const std::size_t rest = skip_blanks(line, after_word);
    if (rest == no_position) {
        define_label(word);
    } else if (line[rest] == '=') {
        define_equate(word, line.substr(rest));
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

int parse_file(std::FILE* file) {
    // Each file level keeps its own line: the statements after an include
    // on the same line are parsed once the include file is read.
    std::string line;
    line.reserve(max_line_piece + 1);
    while (read_source_line(file, line)) parse_line(line);
    return line_count;
}

}  // namespace zedmorph
