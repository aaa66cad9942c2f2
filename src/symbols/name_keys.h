// How a table of names keys its entries: by the name as written, or, under
// the option nocase, by its folded spelling. It also keeps one spelling of
// each folded name (the least in byte order, whatever the order names come
// in), so that a name written in another case can be found to be warned
// about.
#pragma once

#include <string>
#include <string_view>

#include "core/nocase.h"
#include "core/text_map.h"

namespace zedmorph {

class name_keys {
public:
    std::string key(std::string_view name) const {
        return fold_ ? fold_text(name) : std::string(name);
    }

    // `name` as keyed: itself, or folded into a buffer kept between calls
    // (valid until the next call).
    std::string_view key_of(std::string_view name) const { return fold_ ? folded(name) : name; }

    // The entry of `map` under `name`'s key, or none. Asked for most
    // operands: the folded key is made in a buffer kept between calls.
    template <class Map>
    auto* find(Map& map, std::string_view name) const {
        auto it = fold_ ? map.find(folded(name)) : map.find(name);
        return it == map.end() ? nullptr : &it->second;
    }

    void remember(std::string_view name) {
        auto [it, added] = spellings_.try_emplace(fold_text(name), name);
        if (!added && name < it->second) it->second = name;
    }

    // The spelling remembered of `name` in any case, or none.
    const std::string* any_case(std::string_view name) const { return find_any(folded(name)); }

    void clear() {
        spellings_.clear();
        fold_ = false;
    }

    // Set while the table is empty.
    void fold_case(bool fold) { fold_ = fold; }
    bool folds_case() const { return fold_; }

private:
    std::string_view folded(std::string_view name) const {
        scratch_.assign(name);
        for (char& c : scratch_) c = zedmorph::fold_case(c);
        return scratch_;
    }

    const std::string* find_any(std::string_view folded_name) const {
        auto it = spellings_.find(folded_name);
        return it == spellings_.end() ? nullptr : &it->second;
    }

    text_map<std::string> spellings_;
    bool fold_ = false;
    mutable std::string scratch_;
};

}  // namespace zedmorph
