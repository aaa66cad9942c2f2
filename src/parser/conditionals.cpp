/*
 * Keeps one stack of conditional_level per file, in current_file. open_branch pushes a level,
 * switch_branch flips the top one at else, close_branch pops it, and reading_skipped looks only at
 * the top. While lines are skipped, skim_skipped_line still sends conditional directives here, so
 * the nesting stays counted. A branch opened inside a skipped one starts with parent_active false
 * and can never become active. close_open_conditionals warns about every level still open when the
 * file ends.
 */
#include "parser/conditionals.h"

#include <string>

#include "core/blanks.h"
#include "core/nocase.h"
#include "core/output.h"
#include "core/source_origin.h"
#include "expr/condition_expr.h"
#include "parser/file_reading.h"
#include "parser/lexer.h"
#include "parser/nesting.h"

namespace zedmorph {

namespace {

// Whether the branch that begins here is taken. An #if that cannot be
// evaluated is false: its lines stay in the output as original lines.
bool condition_holds(std::string_view word, std::string_view rest) {
    // Any word other than "if" reaching here is ifdef or ifndef, because else and endif never call
    // this.
    if (equals_nocase(word, "if")) {
        // The steps come out of the run's allowance for conditions, so that
        // the conditions cost in proportion to the source however many
        // follow one another.
        std::size_t steps = 0;
        const std::optional<std::int32_t> value =
            evaluate_condition(rest, condition_step_allowance(), steps);
        nesting.condition_steps += steps;
        if (!value) {
            const std::string text(trim_blanks(rest));
            warn("******** WARNING: Condition cannot be evaluated %s\n", text.c_str());
            return false;
        }
        return *value != 0;
    }
    std::string name;
    next_word(rest, 0, name);
    const bool defined = name_is_defined(name);
    // ifndef is the same test, inverted.
    return equals_nocase(word, "ifdef") ? defined : !defined;
}

void warn_unbalanced(std::string_view word) {
    const std::string text(word);
    const std::string& file = source_file_names[current_origin.file];
    warn("******** WARNING: Unbalanced conditional %s at line %d of %s\n", text.c_str(),
         static_cast<int>(current_origin.line), file.c_str());
}

void open_branch(std::string_view word, std::string_view rest) {
    conditional_level level;
    level.parent_active = !reading_skipped();
    // The && skips condition_holds inside a skipped branch, so its condition is neither evaluated
    // nor warned about, and it spends no steps.
    level.active = level.parent_active && condition_holds(word, rest);
    // Records whether the if branch was read, so that an #else knows whether its own branch is
    // still due.
    level.branch_taken = level.active;
    level.opened = current_origin;
    level.text = std::string(word) + " " + std::string(trim_blanks(rest));
    current_file->conditionals.push_back(std::move(level));
}

void switch_branch(std::string_view word) {
    // An #else with no open #if, or a second #else on the same level, only warns and leaves the
    // state as it was.
    if (current_file->conditionals.empty() || current_file->conditionals.back().in_else) {
        warn_unbalanced(word);
        return;
    }
    conditional_level& level = current_file->conditionals.back();
    // For example, after a true #if the #else turns inactive, and after a false #if it turns
    // active, but only if the surrounding lines are read.
    level.active = level.parent_active && !level.branch_taken;
    level.branch_taken = true;
    level.in_else = true;
}

void close_branch(std::string_view word) {
    if (current_file->conditionals.empty()) {
        warn_unbalanced(word);
        return;
    }
    current_file->conditionals.pop_back();
}

}  // namespace

bool is_conditional_word(std::string_view word) {
    return equals_nocase(word, "if") || equals_nocase(word, "ifdef") ||
           equals_nocase(word, "ifndef") || equals_nocase(word, "else") ||
           equals_nocase(word, "endif");
}

void conditional_directive(std::string_view word, std::string_view rest) {
    // Outside parse_file there is no file state, so the directive is dropped.
    if (!current_file) return;
    if (equals_nocase(word, "else")) {
        switch_branch(word);
    } else if (equals_nocase(word, "endif")) {
        close_branch(word);
    } else {
        open_branch(word, rest);
    }
}

bool reading_skipped() {
    return current_file && !current_file->conditionals.empty() &&
           !current_file->conditionals.back().active;
}

void skim_skipped_line(std::string_view line) {
    const std::size_t start = skip_blanks(line, 0);
    // Blank lines return no_position and are passed over.
    if (start == no_position || !is_directive_start(line[start])) return;
    std::string word;
    const std::size_t after = copy_word(line, start + 1, word);
    if (is_conditional_word(word)) conditional_directive(word, line.substr(after));
}

void close_open_conditionals() {
    for (const conditional_level& level : current_file->conditionals) {
        // Sets current_origin to the place where each branch opened, before its warning, and
        // leaves it at the last branch's opening.
        current_origin = level.opened;
        const std::string& file = source_file_names[level.opened.file];
        warn("******** WARNING: Conditional not closed %s at line %d of %s\n", level.text.c_str(),
             static_cast<int>(level.opened.line), file.c_str());
    }
    // Empties the stack, so no level outlives the file that opened it.
    current_file->conditionals.clear();
}

}  // namespace zedmorph
