/*
 * Turns macro definitions into literal text plus a list of argument positions, keeps them in the
 * global `macros` table, and expands uses by copying the literal pieces with each argument put in
 * at its position. `define_macro` records the latest definition, with its parameter matcher, in
 * the table's continuation state, and `continue_macro` relies on that state to append further body
 * pieces. The table's case folding is set by `install_builtin_macros` before it inserts anything.
 * The first definition of a name stays in force.
 */
#include "symbols/macros.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/nocase.h"
#include "core/options.h"

namespace zedmorph {

namespace {


struct builtin_macro {
    const char* name_text;
    const char* body;
};

// Each entry has the one parameter `addr`; for example, "ROM_CALL_Z(addr)" parses to the literal
// "call z," with one use at position 7.
constexpr builtin_macro builtin_macros[] = {
    {"ROM_CALL(addr)", "call addr"},      {"ROM_CALL_Z(addr)", "call z,addr"},
    {"ROM_CALL_NZ(addr)", "call nz,addr"}, {"ROM_CALL_C(addr)", "call c,addr"},
    {"ROM_CALL_NC(addr)", "call nc,addr"}, {"CALL_(addr)", "call addr"},
    {"CALL_Z(addr)", "call z,addr"},       {"CALL_NZ(addr)", "call nz,addr"},
    {"CALL_C(addr)", "call c,addr"},       {"CALL_NC(addr)", "call nc,addr"},
    {"JUMP_(addr)", "jp addr"},            {"JUMP_Z(addr)", "jp z,addr"},
    {"JUMP_NZ(addr)", "jp nz,addr"},       {"JUMP_C(addr)", "jp c,addr"},
    {"JUMP_NC(addr)", "jp nc,addr"},
};

// The text after the name's "(": names separated by commas, up to ")" or the
// end. Names are not trimmed; "()" gives one empty name.
std::vector<std::string_view> parameter_names(std::string_view list) {
    // For example, "a,b)" gives "a" and "b", and "x" with no ")" gives "x": the name is closed at
    // the ")" or at the end of the text.
    std::vector<std::string_view> names;
    std::size_t start = 0;
    for (std::size_t p = 0;; ++p) {
        if (p == list.size() || list[p] == ')') {
            names.push_back(list.substr(start, p - start));
            return names;
        }
        if (list[p] == ',') {
            names.push_back(list.substr(start, p - start));
            start = p + 1;
        }
    }
}

// Walks the body once; at each position the first parameter that matches is
// taken out of the text, word boundaries disregarded.
void mark_parameters(std::string_view body, const parameter_matcher& matcher,
                     macro_definition& macro) {
    const std::vector<parameter_matcher::parameter_number> first = matcher.first_at(body);
    // The literal never grows by more than the body, since each matched name is dropped rather
    // than copied.
    macro.literal.reserve(macro.literal.size() + body.size());
    std::size_t p = 0;
    while (p < body.size()) {
        const parameter_matcher::parameter_number match = first[p];
        if (match == parameter_matcher::no_parameter) {
            macro.literal += body[p++];
            continue;
        }
        // The position is the literal's length before anything more is copied, so the argument
        // goes exactly where the name stood. Positions only grow, which keeps `uses` in order,
        // also across continuations.
        macro.uses.push_back({macro.literal.size(), match});
        p += matcher.name_length(match);
    }
}

// The first "," or ")" from `from` on that is not inside double quotes, or
// the end of the list.
std::size_t end_of_macro_argument(std::string_view list, std::size_t from) {
    bool quoted = false;
    for (std::size_t p = from; p < list.size(); ++p) {
        const char c = list[p];
        // Quotes only toggle and are never nested: in `("a,b",c)` scanned from 1, the comma at 3
        // is skipped and the one at 6 is returned.
        if (c == '"') quoted = !quoted;
        else if (!quoted && (c == ',' || c == ')')) return p;
    }
    return list.size();
}

// The definition that `name_text` and `body` make, and the matcher of its
// parameters (none without a list).
macro_definition parsed_macro(std::string_view name_text, std::string_view body,
                              std::optional<parameter_matcher>* matcher_out = nullptr) {
    const std::size_t open = name_text.find('(');
    const std::string_view name = name_text.substr(0, open);
    macro_definition macro;
    macro.name = name;
    // Without "(" the body is kept verbatim and the count stays 0. "M()" counts one parameter,
    // because its list holds one empty name.
    if (open == std::string_view::npos) {
        macro.literal = body;
    } else {
        const std::vector<std::string_view> names = parameter_names(name_text.substr(open + 1));
        macro.parameter_count = names.size();
        parameter_matcher matcher(names);
        mark_parameters(body, matcher, macro);
        if (matcher_out) *matcher_out = std::move(matcher);
    }
    return macro;
}

}  // namespace

void macro_table::insert_if_absent(macro_definition definition) {
    // The spelling is remembered even when the name is already taken, so `lookup_any_case` can
    // still find it.
    keys_.remember(definition.name);
    const bool constant = !definition.builtin && definition.parameter_count == 0;
    // `changes_` and `constants_` count only definitions that were actually added.
    if (entries_.try_emplace(keys_.key(definition.name), std::move(definition)).second) {
        ++changes_;
        if (constant) ++constants_;
    }
}

macro_definition* macro_table::lookup(std::string_view name) { return keys_.find(entries_, name); }

const macro_definition* macro_table::lookup(std::string_view name) const {
    return keys_.find(entries_, name);
}

const macro_definition* macro_table::lookup_any_case(std::string_view name) const {
    const std::string* spelling = keys_.any_case(name);
    // Looks up the remembered spelling of the folded name, which is the least of the spellings in
    // byte order.
    return spelling ? lookup(*spelling) : nullptr;
}

void install_builtin_macros() {
    // Folding has to be set while the table is still empty, so it comes before the first insert.
    macros.fold_case_of_names(options.nocase != 0);
    for (const builtin_macro& builtin : builtin_macros) {
        macro_definition macro = parsed_macro(builtin.name_text, builtin.body);
        macro.builtin = true;
        macros.insert_if_absent(std::move(macro));
    }
}

void define_macro(std::string_view name_text, std::string_view body) {
    macro_continuation& latest = macros.latest();
    // Resetting first drops the previous macro's matcher. `exists` is set even for an ignored
    // definition, so its continuations are accepted and discarded.
    latest = macro_continuation{};
    latest.exists = true;
    latest.name = name_text.substr(0, name_text.find('('));
    // An existing name leaves `in_force` false, so `continue_macro` will not add to the earlier
    // definition.
    if (find_macro(latest.name)) return;
    latest.in_force = true;
    macros.insert_if_absent(parsed_macro(name_text, body, &latest.matcher));
}

bool continue_macro(std::string_view text) {
    const macro_continuation& latest = macros.latest();
    if (!latest.exists) return false;
    macro_definition* macro = latest.in_force ? macros.lookup(latest.name) : nullptr;
    // An ignored definition or an empty piece still counts as continued, so the result is true.
    if (!macro || text.empty()) return true;
    std::string more(1, ' ');
    more.append(text);
    macros.note_change();
    if (latest.matcher) {
        // Only the new piece is scanned. For example, with "M(x)" defined as "ld a,x", continuing
        // with "cp x" gives the literal "ld a, cp " and uses at 5 and 9.
        mark_parameters(more, *latest.matcher, *macro);
    } else {
        macro->literal += more;
    }
    return true;
}

bool is_macro_use(std::string_view word) {
    return find_macro(word.substr(0, word.find('('))) != nullptr;
}

std::vector<std::string_view> macro_arguments(std::string_view list, std::size_t count) {
    std::vector<std::string_view> arguments(count);
    if (list.empty()) return arguments;
    // Separators are the opening "(", then each "," or ")" in turn; an
    // argument runs from one separator to the next.
    std::size_t separator = 0;
    // For "(b,c)" with a count of 3, this gives "b" and "c", and the third argument starts at the
    // list's end and stays empty.
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t start = separator + 1;
        const std::size_t end = end_of_macro_argument(list, start);
        arguments[i] = list.substr(start, end - start);
        if (end == list.size()) break;
        separator = end;
    }
    return arguments;
}

std::string_view macro_argument(std::string_view list, std::size_t index) {
    return macro_arguments(list, index + 1)[index];
}

bool expand_macro(std::string_view word, std::string& out, std::size_t limit) {
    const std::size_t open = word.find('(');
    const macro_definition* macro = find_macro(word.substr(0, open));
    if (!macro) return false;
    const std::string_view list =
        open == std::string_view::npos ? std::string_view() : word.substr(open);
    const std::vector<std::string_view> arguments = macro_arguments(list, macro->parameter_count);

    // The size is totalled and checked before `out` is cleared, so on false `out` is left
    // untouched. The check after the loop covers macros that have no uses.
    std::size_t size = macro->literal.size();
    for (const parameter_use& use : macro->uses) {
        size += arguments[use.parameter].size();
        if (size > limit) return false;
    }
    if (size > limit) return false;

    out.clear();
    out.reserve(size);
    std::size_t copied = 0;
    // For example, ROM_CALL(_puts) copies "call " (positions 0 to 5), then "_puts", then the empty
    // rest of the literal.
    for (const parameter_use& use : macro->uses) {
        out.append(macro->literal, copied, use.position - copied);
        out.append(arguments[use.parameter]);
        copied = use.position;
    }
    out.append(macro->literal, copied);
    return true;
}

}  // namespace zedmorph
