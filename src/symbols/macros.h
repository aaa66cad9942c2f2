// The macro table: the built-in call and jump macros and the macros a
// program defines with "define". A use is expanded textually before its
// statements are parsed. Names are looked up exactly as written, or, under
// the option nocase, regardless of case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_map.h"
#include "symbols/parameter_matcher.h"
#include "symbols/name_keys.h"

namespace zedmorph {

// Where, in a macro's literal text, the argument of one parameter goes.
// Kept apart from the text, so that every body byte is copied as it stands
// and a definition may have any number of parameters.
struct parameter_use {
    std::size_t position = 0;   // in `literal`
    std::size_t parameter = 0;  // from 0, in list order
};

struct macro_definition {
    std::string name;
    std::size_t parameter_count = 0;  // 0 without a parenthesised list
    std::string literal;              // the body without its parameter occurrences
    std::vector<parameter_use> uses;  // in order of position
    bool builtin = false;
};

// The latest definition, which #defcont continues, and whether it was the
// one that took effect. Its parameter matcher is kept beside it, so that a
// long run of continuations costs no more than one long define.
struct macro_continuation {
    bool exists = false;
    bool in_force = false;
    std::string name;
    std::optional<parameter_matcher> matcher;  // none without a parameter list
};

class macro_table {
public:
    // Adds the macro unless its name is already defined; the first
    // definition stays in force.
    void insert_if_absent(macro_definition definition);
    macro_definition* lookup(std::string_view name);
    const macro_definition* lookup(std::string_view name) const;
    // The macro whose name differs from `name` in case only, if any.
    const macro_definition* lookup_any_case(std::string_view name) const;
    void clear() {
        entries_.clear();
        keys_.clear();
        constants_ = 0;
        latest_ = macro_continuation{};
        changes_ = 0;
    }
    macro_continuation& latest() { return latest_; }
    // Counts every definition added and every body continued, so that what
    // is known of the expansions can be dropped when they may have changed.
    std::uint64_t changes() const { return changes_; }
    void note_change() { ++changes_; }
    // Whether a program macro without parameters (a constant) is defined.
    bool has_constants() const { return constants_ != 0; }
    // From now on names match regardless of case; set while the table is
    // empty.
    void fold_case_of_names(bool fold) { keys_.fold_case(fold); }

private:
    text_map<macro_definition> entries_;
    name_keys keys_;
    std::size_t constants_ = 0;
    macro_continuation latest_;
    std::uint64_t changes_ = 0;
};

inline macro_table macros;

inline const macro_definition* find_macro(std::string_view name) { return macros.lookup(name); }

// Enters the 15 built-in macros; a name already defined stays as it is.
// Names match regardless of case under options.nocase.
void install_builtin_macros();

// `name_text` is the name, optionally followed directly by "(" and the
// parameter names separated by commas.
void define_macro(std::string_view name_text, std::string_view body);

// #defcont: `text` is added to the body of the latest definition, after a
// blank (nothing happens to a definition that was ignored). False when
// there has been no definition to continue.
bool continue_macro(std::string_view text);

// True when the part of `word` before its first "(" names a macro.
bool is_macro_use(std::string_view word);

// Writes the expansion of the use `word` (name and its parenthesised
// arguments) into `out`. When the expansion would be longer than `limit`,
// nothing is written and the result is false.
bool expand_macro(std::string_view word, std::string& out, std::size_t limit = SIZE_MAX);

// The first `count` arguments of the list that starts at a use's "(" (an
// empty list for a use without one); arguments not written are empty.
std::vector<std::string_view> macro_arguments(std::string_view list, std::size_t count);

// Argument `index` (from 0) of such a list.
std::string_view macro_argument(std::string_view list, std::size_t index);

}  // namespace zedmorph
