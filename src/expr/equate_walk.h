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

inline constexpr std::size_t not_on_the_walk = std::numeric_limits<std::size_t>::max();

// What is known of one definition: its value once worked out (none when it
// has none: malformed, refused, or reaching itself), and while the walk is
// under way in it, its place on the walk's stack.
template <class Value>
struct definition_value {
    std::optional<Value> value;
    std::size_t open_at = not_on_the_walk;
};

// The definitions met so far, by definition. One without a value is kept
// too, so that it is not read again.
template <class Value>
using known_values = std::unordered_map<const void*, definition_value<Value>>;

// The value of a definition met so far; none when it has none or was not met.
template <class Value>
std::optional<Value> value_known(const known_values<Value>& known, const void* key) {
    const auto found = known.find(key);
    if (found == known.end()) return std::nullopt;
    return found->second.value;
}

// One definition under way in the walk. The uses of every definition under
// way lie in one list, each definition's after those of the one below it.
template <class Value>
struct open_definition {
    named_text definition;
    definition_value<Value>* known = nullptr;  // none for the text itself
    std::size_t first_use = 0;
    std::size_t next_use = 0;  // the first use not yet taken
    std::size_t end_of_uses = 0;
    // The lowest place on the stack that this definition reaches back to.
    std::size_t reaches = not_on_the_walk;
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
    std::vector<open_definition<Value>> stack;
    std::vector<named_text> all_uses;
    const auto open = [&](named_text definition, definition_value<Value>* entry) {
        const std::size_t first = all_uses.size();
        uses(definition.text, [&](named_text use) { all_uses.push_back(use); });
        stack.push_back({definition, entry, first, first, all_uses.size(), not_on_the_walk});
    };
    open(named_text{nullptr, text}, nullptr);
    while (!stack.empty()) {
        open_definition<Value>& top = stack.back();
        if (top.next_use < top.end_of_uses) {
            const named_text use = all_uses[top.next_use++];
            // Entries stay where they are however the table grows.
            auto [entry, first_met] = known.try_emplace(use.key);
            definition_value<Value>& met = entry->second;
            if (!first_met) {
                top.reaches = std::min(top.reaches, met.open_at);
                continue;
            }
            if (!admit(use)) continue;
            met.open_at = stack.size();
            open(use, &met);
            continue;
        }
        const open_definition<Value> done = top;
        stack.pop_back();
        all_uses.resize(done.first_use);
        if (!done.known) continue;  // the text itself, evaluated by the caller
        done.known->open_at = not_on_the_walk;
        const std::size_t place = stack.size();
        stack.back().reaches = std::min(stack.back().reaches, done.reaches);
        if (done.reaches > place) done.known->value = evaluate(done.definition);
    }
}

}  // namespace zedmorph
