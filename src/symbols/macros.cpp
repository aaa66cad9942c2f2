#include "symbols/macros.h"

#include <array>

#include "core/nocase.h"
#include "core/options.h"

namespace zedmorph {

namespace {

constexpr std::size_t none = static_cast<std::size_t>(-1);

struct builtin_macro {
    const char* name_text;
    const char* body;
};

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

// Walks the body once; at each position the first parameter (in list order,
// empty ones passed over) that matches the following characters, letter case
// ignored and word boundaries disregarded, is taken out of the text. Only the
// parameters whose first letter matches are tried.
void mark_parameters(std::string_view body, const std::vector<std::string_view>& names,
                     macro_definition& macro) {
    std::array<std::size_t, 256> first_with{};
    first_with.fill(none);
    std::vector<std::size_t> next_with(names.size(), none);
    for (std::size_t i = names.size(); i-- > 0;) {
        if (names[i].empty()) continue;
        const unsigned char initial = fold_case(static_cast<unsigned char>(names[i][0]));
        next_with[i] = first_with[initial];
        first_with[initial] = i;
    }
    macro.literal.reserve(body.size());
    std::size_t p = 0;
    while (p < body.size()) {
        const std::string_view ahead = body.substr(p);
        std::size_t match = first_with[fold_case(static_cast<unsigned char>(body[p]))];
        while (match != none && strncmp_nocase(ahead, names[match], names[match].size()) != 0) {
            match = next_with[match];
        }
        if (match == none) {
            macro.literal += body[p++];
            continue;
        }
        macro.uses.push_back({macro.literal.size(), match});
        p += names[match].size();
    }
}

// The first "," or ")" from `from` on that is not inside double quotes, or
// the end of the list.
std::size_t end_of_macro_argument(std::string_view list, std::size_t from) {
    bool quoted = false;
    for (std::size_t p = from; p < list.size(); ++p) {
        const char c = list[p];
        if (c == '"') quoted = !quoted;
        else if (!quoted && (c == ',' || c == ')')) return p;
    }
    return list.size();
}

// The definition that `name_text` and `body` make.
macro_definition parsed_macro(std::string_view name_text, std::string_view body) {
    const std::size_t open = name_text.find('(');
    const std::string_view name = name_text.substr(0, open);
    macro_definition macro;
    macro.name = name;
    if (open == std::string_view::npos) {
        macro.literal = body;
    } else {
        const std::vector<std::string_view> names = parameter_names(name_text.substr(open + 1));
        macro.parameter_count = names.size();
        mark_parameters(body, names, macro);
    }
    return macro;
}

// The latest definition, for #defcont, and whether it was the one that
// took effect. A continuation is marked on its own and appended, so that a
// long run of them costs no more than one long define.
struct latest_definition {
    bool exists = false;
    bool in_force = false;
    std::string name;
    std::vector<std::string> parameters;
};

latest_definition latest;

}  // namespace

void macro_table::insert_if_absent(macro_definition definition) {
    keys_.remember(definition.name);
    const bool constant = !definition.builtin && definition.parameter_count == 0;
    if (entries_.try_emplace(keys_.key(definition.name), std::move(definition)).second &&
        constant) {
        ++constants_;
    }
}

macro_definition* macro_table::lookup(std::string_view name) { return keys_.find(entries_, name); }

const macro_definition* macro_table::lookup(std::string_view name) const {
    return keys_.find(entries_, name);
}

const macro_definition* macro_table::lookup_any_case(std::string_view name) const {
    const std::string* spelling = keys_.any_case(name);
    return spelling ? lookup(*spelling) : nullptr;
}

void install_builtin_macros() {
    macros.fold_case_of_names(options.nocase != 0);
    for (const builtin_macro& builtin : builtin_macros) {
        macro_definition macro = parsed_macro(builtin.name_text, builtin.body);
        macro.builtin = true;
        macros.insert_if_absent(std::move(macro));
    }
    latest = latest_definition{};
}

void define_macro(std::string_view name_text, std::string_view body) {
    const std::size_t open = name_text.find('(');
    latest = latest_definition{true, false, std::string(name_text.substr(0, open)), {}};
    if (find_macro(latest.name)) return;
    latest.in_force = true;
    if (open != std::string_view::npos) {
        for (std::string_view parameter : parameter_names(name_text.substr(open + 1))) {
            latest.parameters.emplace_back(parameter);
        }
    }
    macros.insert_if_absent(parsed_macro(name_text, body));
}

bool continue_macro(std::string_view text) {
    if (!latest.exists) return false;
    macro_definition* macro = latest.in_force ? macros.lookup(latest.name) : nullptr;
    if (!macro || text.empty()) return true;
    std::string more(1, ' ');
    more.append(text);
    if (macro->parameter_count == 0) {
        macro->literal += more;
    } else {
        const std::vector<std::string_view> names(latest.parameters.begin(),
                                                  latest.parameters.end());
        mark_parameters(more, names, *macro);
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

    std::size_t size = macro->literal.size();
    for (const parameter_use& use : macro->uses) {
        size += arguments[use.parameter].size();
        if (size > limit) return false;
    }
    if (size > limit) return false;

    out.clear();
    out.reserve(size);
    std::size_t copied = 0;
    for (const parameter_use& use : macro->uses) {
        out.append(macro->literal, copied, use.position - copied);
        out.append(arguments[use.parameter]);
        copied = use.position;
    }
    out.append(macro->literal, copied);
    return true;
}

}  // namespace zedmorph
