#include "symbols/parameter_matcher.h"

#include <algorithm>
#include <utility>

#include "core/nocase.h"

namespace zedmorph {

namespace {

std::uint64_t edge(std::size_t from, unsigned char c) {
    return (static_cast<std::uint64_t>(from) << 8) | c;
}

}  // namespace

// An automaton over the reversed names, run once over the reversed body,
// stands at each position for every name that starts there; each state
// knows the first-listed of those, so the work is linear in the body and
// the names however many parameters share their first letters.
parameter_matcher::parameter_matcher(const std::vector<std::string_view>& names) {
    lengths_.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        lengths_.push_back(names[i].size());
        if (names[i].empty()) continue;
        std::size_t at = 0;
        for (std::size_t k = names[i].size(); k-- > 0;) {
            const auto [it, added] = edges_.try_emplace(
                edge(at, fold_case(static_cast<unsigned char>(names[i][k]))), states_.size());
            if (added) states_.emplace_back();
            at = it->second;
        }
        states_[at].first = std::min(states_[at].first, static_cast<parameter_number>(i));
    }
    // Fail links breadth first, so that a state's link is settled before it.
    std::vector<std::vector<std::pair<unsigned char, std::size_t>>> children(states_.size());
    for (const auto& [key, to] : edges_) {
        const auto c = static_cast<unsigned char>(key & 0xFF);
        children[static_cast<std::size_t>(key >> 8)].push_back({c, to});
    }
    std::vector<std::size_t> queue;
    for (const auto& [c, to] : children[0]) queue.push_back(to);
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::size_t from = queue[q];
        states_[from].first = std::min(states_[from].first, states_[states_[from].fail].first);
        for (const auto& [c, to] : children[from]) {
            states_[to].fail = step(states_[from].fail, c);
            queue.push_back(to);
        }
    }
}

std::size_t parameter_matcher::step(std::size_t at, unsigned char c) const {
    while (true) {
        const auto it = edges_.find(edge(at, c));
        if (it != edges_.end()) return it->second;
        if (at == 0) return 0;
        at = states_[at].fail;
    }
}

std::vector<parameter_matcher::parameter_number> parameter_matcher::first_at(
    std::string_view body) const {
    std::vector<parameter_number> first(body.size(), no_parameter);
    std::size_t at = 0;
    for (std::size_t p = body.size(); p-- > 0;) {
        at = step(at, fold_case(static_cast<unsigned char>(body[p])));
        first[p] = states_[at].first;
    }
    return first;
}

}  // namespace zedmorph
