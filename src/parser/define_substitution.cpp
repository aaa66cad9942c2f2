#include "parser/define_substitution.h"

#include <algorithm>
#include <vector>

#include "core/output.h"
#include "parser/name_scan.h"
#include "parser/nesting.h"
#include "symbols/macros.h"

namespace zedmorph {

namespace {

const macro_definition* constant_named(std::string_view name) {
    const macro_definition* macro = find_macro(name);
    if (!macro || macro->builtin || macro->parameter_count != 0) return nullptr;
    return macro;
}

struct substitution {
    std::vector<const macro_definition*> open;  // the replacements under way
    std::size_t allowance = 0;
    bool too_deep = false;
    bool warned_self = false;
};

// Where a define stands outside any other, its replacement is the same
// wherever it is used, as long as no definition changes. So once it has
// overrun the allowance, a use of it stops at once: the define is expanded
// once, not again at every line as the allowance grows with the source.
void forget_overruns_of_changed_table() {
    if (nesting.overruns_table_changes != macros.changes()) {
        nesting.define_overruns.clear();
        nesting.overruns_table_changes = macros.changes();
    }
}

bool overrun_known(const macro_definition* macro) {
    forget_overruns_of_changed_table();
    return nesting.define_overruns.count(macro) != 0;
}

void remember_overrun(const macro_definition* macro) {
    forget_overruns_of_changed_table();
    nesting.define_overruns.insert(macro);
}

void substitute(std::string_view text, substitution& state, std::string& out) {
    std::size_t copied = 0;
    for_each_name(text, [&](std::size_t start, std::size_t length) {
        const std::string_view name = text.substr(start, length);
        const macro_definition* macro = constant_named(name);
        if (!macro || state.too_deep) return;
        out.append(text, copied, start - copied);
        copied = start + length;
        if (std::find(state.open.begin(), state.open.end(), macro) != state.open.end()) {
            if (!state.warned_self) {
                const std::string shown(name);
                warn("******** WARNING: Define replaces itself %s\n", shown.c_str());
                state.warned_self = true;
            }
            out.append(name);
            return;
        }
        if (state.open.size() >= static_cast<std::size_t>(max_expansion_depth) ||
            macro->literal.size() > state.allowance) {
            state.too_deep = true;
            return;
        }
        const bool outermost = state.open.empty();
        if (outermost && overrun_known(macro)) {
            state.too_deep = true;
            return;
        }
        state.allowance -= macro->literal.size();
        state.open.push_back(macro);
        substitute(macro->literal, state, out);
        state.open.pop_back();
        if (outermost && state.too_deep) remember_overrun(macro);
    });
    out.append(text, copied);
}

}  // namespace

std::string replace_defines(std::string_view text) {
    if (!macros.has_constants()) return std::string(text);
    substitution state;
    const std::size_t allowance = expansion_allowance();
    state.allowance = allowance;
    std::string out;
    substitute(text, state, out);
    if (state.too_deep) {
        // The work is done and counts: the uses after this one start from
        // what is left, so that a use that cannot fit is paid for once, not
        // again at every line.
        nesting.expansion_bytes += allowance - state.allowance;
        const std::string shown(text);
        warn("******** WARNING: Macro expansion too deep %s\n", shown.c_str());
        return shown;
    }
    nesting.expansion_bytes += out.size() - std::min(out.size(), text.size());
    return out;
}

}  // namespace zedmorph
