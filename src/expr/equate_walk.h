// The walk over the equates (and, in conditions, the defined constants) that
// a text reaches through its names: each definition's value is worked out
// once, after the values of every definition it uses, so that a text is then
// evaluated with plain look-ups and no evaluation ever calls another. The
// walk keeps its own stack, so a chain of any length works, and reads each
// text once, so its time is linear in what it reads.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zedmorph {

// What a name stands for: the definition (its identity) and its text.
struct named_text {
    const void* key = nullptr;
    std::string_view text;
};

// The values worked out so far, by definition. A definition without a value
// (malformed, refused, or reaching itself) is kept as none, so that it is
// not read again.
template <class Value>
using known_values = std::unordered_map<const void*, std::optional<Value>>;

// One definition under way in the walk.
struct open_definition {
    static constexpr std::size_t reaches_nothing = std::numeric_limits<std::size_t>::max();
    named_text definition;
    std::vector<named_text> uses;
    std::size_t next = 0;  // the first use not yet taken
    // The lowest place on the stack that this definition reaches back to.
    std::size_t reaches = reaches_nothing;
};

// Works out the value of every definition that `text` reaches and `known`
// does not hold yet, deepest first, and keeps it in `known`.
// - uses(text, found) calls found(named_text) for each name in `text` that
//   stands for a definition; naming one too many costs only time, as long as
//   a text that names it cannot be evaluated anyway.
// - admit(named_text) is asked before a definition is read; false leaves it
//   without a value (a limit on the work spent).
// - evaluate(named_text) gives the value of a definition's text, every
//   definition it uses being in `known` by then.
// A definition that reaches itself, however far round, has no value, nor
// has any other on the way round.
template <class Value, class Uses, class Admit, class Evaluate>
void settle_definitions(std::string_view text, known_values<Value>& known, Uses&& uses,
                        Admit&& admit, Evaluate&& evaluate) {
    std::vector<open_definition> stack;
    std::unordered_map<const void*, std::size_t> place_on_stack;
    const auto open = [&](named_text definition) {
        open_definition& opened = stack.emplace_back();
        opened.definition = definition;
        uses(definition.text, [&](named_text use) { opened.uses.push_back(use); });
    };
    open(named_text{nullptr, text});
    while (!stack.empty()) {
        open_definition& top = stack.back();
        if (top.next < top.uses.size()) {
            const named_text use = top.uses[top.next++];
            if (known.find(use.key) != known.end()) continue;
            if (const auto open_one = place_on_stack.find(use.key); open_one != place_on_stack.end()) {
                top.reaches = std::min(top.reaches, open_one->second);
                continue;
            }
            if (!admit(use)) {
                known.emplace(use.key, std::nullopt);
                continue;
            }
            place_on_stack.emplace(use.key, stack.size());
            open(use);
            continue;
        }
        const open_definition done = std::move(top);
        stack.pop_back();
        if (!done.definition.key) continue;  // the text itself, evaluated by the caller
        place_on_stack.erase(done.definition.key);
        const std::size_t place = stack.size();
        stack.back().reaches = std::min(stack.back().reaches, done.reaches);
        const bool reaches_itself = done.reaches <= place;
        known.emplace(done.definition.key,
                      reaches_itself ? std::nullopt : evaluate(done.definition));
    }
}

}  // namespace zedmorph
