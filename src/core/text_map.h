// A hash map keyed by owned strings and searched with string_views, so that
// lookups of names cut out of a line cost no copy.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zedmorph {

struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class Value>
using text_map = std::unordered_map<std::string, Value, text_hash, std::equal_to<>>;

}  // namespace zedmorph
