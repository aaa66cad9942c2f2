// Finds a macro's parameter names in a body: at each position, the first
// parameter in list order (empty names passed over) whose letters, case
// aside, follow there. Built once per definition, so that a body given in
// many pieces (#defcont) is matched piece by piece at the cost of the piece.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zedmorph {

class parameter_matcher {
public:
    using parameter_number = std::uint32_t;
    static constexpr parameter_number no_parameter = UINT32_MAX;

    parameter_matcher() = default;
    explicit parameter_matcher(const std::vector<std::string_view>& names);

    // For every position of `body`, the parameter that starts there, or
    // no_parameter.
    std::vector<parameter_number> first_at(std::string_view body) const;

    // The length of parameter `number`'s name.
    std::size_t name_length(parameter_number number) const { return lengths_[number]; }

private:
    struct state {
        std::size_t fail = 0;
        parameter_number first = no_parameter;
    };
    std::vector<state> states_ = std::vector<state>(1);
    std::unordered_map<std::uint64_t, std::size_t> edges_;
    std::vector<std::size_t> lengths_;

    std::size_t step(std::size_t at, unsigned char c) const;
};

}  // namespace zedmorph
