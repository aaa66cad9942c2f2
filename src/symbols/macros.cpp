#include "symbols/macros.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "core/nocase.h"
#include "core/options.h"

namespace zedmorph {

namespace {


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

// For every body position, the first parameter in list order (empty ones
// passed over) whose letters, case aside, follow there. An automaton over
// the reversed names, run once over the reversed body, stands at each
// position for every name that starts there; each state knows the
// first-listed of those, so the work is linear in the body and the names
// however many parameters share their first letters.
// Four bytes a body byte: a parameter number always fits.
using parameter_number = std::uint32_t;
constexpr parameter_number no_parameter = UINT32_MAX;

std::vector<parameter_number> first_parameter_at(std::string_view body,
                                                 const std::vector<std::string_view>& names) {
    struct state {
        std::size_t fail = 0;
        parameter_number first = no_parameter;
    };
    std::vector<state> states(1);
    std::unordered_map<std::uint64_t, std::size_t> edges;
    const auto edge = [](std::size_t from, unsigned char c) {
        return (static_cast<std::uint64_t>(from) << 8) | c;
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        std::size_t at = 0;
        for (std::size_t k = names[i].size(); k-- > 0;) {
            const auto [it, added] =
                edges.try_emplace(edge(at, fold_case(static_cast<unsigned char>(names[i][k]))),
                                  states.size());
            if (added) states.emplace_back();
            at = it->second;
        }
        states[at].first = std::min(states[at].first, static_cast<parameter_number>(i));
    }
    // Fail links breadth first, so that a state's link is settled before it.
    std::vector<std::vector<std::pair<unsigned char, std::size_t>>> children(states.size());
    for (const auto& [key, to] : edges) {
        const auto c = static_cast<unsigned char>(key & 0xFF);
        children[static_cast<std::size_t>(key >> 8)].push_back({c, to});
    }
    const auto step = [&](std::size_t at, unsigned char c) {
        while (true) {
            const auto it = edges.find(edge(at, c));
            if (it != edges.end()) return it->second;
            if (at == 0) return std::size_t{0};
            at = states[at].fail;
        }
    };
    std::vector<std::size_t> queue;
    for (const auto& [c, to] : children[0]) queue.push_back(to);
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::size_t from = queue[q];
        states[from].first = std::min(states[from].first, states[states[from].fail].first);
        for (const auto& [c, to] : children[from]) {
            states[to].fail = step(states[from].fail, c);
            queue.push_back(to);
        }
    }
    std::vector<parameter_number> first(body.size(), no_parameter);
    std::size_t at = 0;
    for (std::size_t p = body.size(); p-- > 0;) {
        at = step(at, fold_case(static_cast<unsigned char>(body[p])));
        first[p] = states[at].first;
    }
    return first;
}

// Walks the body once; at each position the first parameter that matches is
// taken out of the text, word boundaries disregarded.
void mark_parameters(std::string_view body, const std::vector<std::string_view>& names,
                     macro_definition& macro) {
    const std::vector<parameter_number> first = first_parameter_at(body, names);
    macro.literal.reserve(body.size());
    std::size_t p = 0;
    while (p < body.size()) {
        const parameter_number match = first[p];
        if (match == no_parameter) {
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
    std::string parameter_list;  // the text after the name's "("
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
    if (open != std::string_view::npos) latest.parameter_list = name_text.substr(open + 1);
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
        mark_parameters(more, parameter_names(latest.parameter_list), *macro);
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
