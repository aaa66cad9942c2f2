#include "parser/directives.h"

#include <cstdio>
#include <string>

#include "core/item_list.h"
#include "core/nocase.h"
#include "core/output.h"
#include "core/program_placement.h"
#include "core/regular_file.h"
#include "parser/conditionals.h"
#include "parser/define_substitution.h"
#include "parser/lexer.h"
#include "parser/nesting.h"
#include "parser/source_file.h"
#include "symbols/macros.h"

namespace zedmorph {

namespace {

// The name is the next word, with its double quotes (if any) taken off; it
// is opened as written, relative to the current directory.
void include_file(std::string_view rest) {
    std::string name;
    next_word(rest, 0, name);
    if (!name.empty() && name.front() == '"') {
        name.pop_back();
        if (!name.empty()) name.erase(0, 1);
    }
    if (nesting.include_depth >= max_include_depth ||
        nesting.includes_followed >= max_includes_followed) {
        warn("******** WARNING: Include nesting too deep %s\n", name.c_str());
        return;
    }
    std::size_t size = 0;
    std::FILE* file = open_regular_file(name, size);
    if (!file) {
        warn("******** WARNING: Unable to open include file %s\n", name.c_str());
        return;
    }
    // The run's allowance of include text counts like the nesting depth.
    if (!include_allowed(file, size)) {
        std::fclose(file);
        warn("******** WARNING: Include nesting too deep %s\n", name.c_str());
        return;
    }
    ++nesting.include_depth;
    ++nesting.includes_followed;
    parse_file(file, name);
    --nesting.include_depth;
    std::fclose(file);
}

// Values separated by commas or blanks outside parentheses; empty ones are
// passed over.
void define_words(std::string_view written) {
    const std::string rest = replace_defines(written);
    std::string value;
    std::size_t p = 0;
    for (;;) {
        p = next_word(rest, p, value);
        if (value.empty()) return;
        item_append(ITEM_DW_VALUE, value);
    }
}

// Values separated by commas; the first empty value ends the list. A value
// that begins with a double quote is a string, its quotes taken off.
void define_bytes(std::string_view written) {
    const std::string rest = replace_defines(written);
    std::string value;
    std::size_t p = 0;
    for (;;) {
        p = copy_data_operand(rest, p, value);
        if (value.empty()) return;
        if (value.front() == '"') {
            value.pop_back();
            item_append(ITEM_DB_STRING, std::string_view(value).substr(value.empty() ? 0 : 1));
        } else {
            item_append(ITEM_DB_VALUE, value);
        }
    }
}

// The word after "define" is the name with its parameter list (blanks
// inside the parentheses dropped); the rest of the text is the body.
void define_directive(std::string_view rest) {
    const std::size_t start = skip_blanks(rest, 0);
    if (start == no_position) return;
    std::string name;
    const std::size_t after_name = copy_word(rest, start, name);
    const std::size_t body = skip_blanks(rest, after_name);
    define_macro(name, body == no_position ? std::string_view() : rest.substr(body));
}

void continue_define(std::string_view rest) {
    const std::size_t start = skip_blanks(rest, 0);
    const std::string_view text = start == no_position ? std::string_view() : rest.substr(start);
    if (!continue_macro(text)) {
        const std::string shown(text);
        warn("******** WARNING: Continuation without a define above it %s\n", shown.c_str());
    }
}

}  // namespace

void parse_directive(std::string_view text) {
    std::string word;
    const std::size_t after = copy_word(text, 0, word);
    const std::string_view rest = text.substr(after);
    if (equals_nocase(word, "include")) {
        include_file(rest);
    } else if (equals_nocase(word, "dw")) {
        define_words(rest);
    } else if (equals_nocase(word, "db")) {
        define_bytes(rest);
    } else if (equals_nocase(word, "org")) {
        // Addresses are the 68000 assembler's business; the first origin
        // is kept for a program that the shell places.
        note_program_origin(rest);
    } else if (equals_nocase(word, "define")) {
        define_directive(rest);
    } else if (equals_nocase(word, "defcont")) {
        continue_define(rest);
    } else if (equals_nocase(word, "end")) {
        end_current_file();
    } else if (is_conditional_word(word)) {
        conditional_directive(word, rest);
    } else {
        warn("******** WARNING: Unknown directive %s\n", word.c_str());
    }
}

}  // namespace zedmorph
