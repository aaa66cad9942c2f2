#include "z80/conditions.h"

#include <cstddef>
#include <iterator>

#include "core/nocase.h"

namespace zedmorph {

namespace {

struct condition_row {
    const char* name;
    const char* skip;
    const char* direct;
};

// In the order of condition_id, after CONDITION_NONE. p and m test the sign
// flag alone: bpl and bmi, not the signed comparisons bge and blt, which
// also look at the overflow flag. pe and po have no branch.
constexpr condition_row conditions[] = {
    {"z", "bne", "beq"},  {"nz", "beq", "bne"}, {"c", "bcc", "bcs"},
    {"nc", "bcs", "bcc"}, {"p", "bmi", "bpl"},  {"m", "bpl", "bmi"},
    {"pe", "", ""},       {"po", "", ""},
};

}  // namespace

condition_id find_condition(std::string_view name) {
    if (name.empty() || name.size() > 2) return CONDITION_NONE;
    for (std::size_t i = 0; i < std::size(conditions); ++i) {
        if (equals_nocase(name, conditions[i].name)) return static_cast<condition_id>(i + 1);
    }
    return CONDITION_NONE;
}

bool has_branch(condition_id condition) {
    return condition != CONDITION_NONE && condition < CONDITION_PE;
}

bool is_parity(condition_id condition) {
    return condition == CONDITION_PE || condition == CONDITION_PO;
}

bool tests_carry(condition_id condition) {
    return condition == CONDITION_C || condition == CONDITION_NC;
}

std::string_view condition_skip_branch(condition_id condition) {
    return condition == CONDITION_NONE ? "" : conditions[condition - 1].skip;
}

std::string_view condition_skip_branch(std::string_view name) {
    return condition_skip_branch(find_condition(name));
}

std::string_view condition_branch(condition_id condition) {
    return condition == CONDITION_NONE ? "" : conditions[condition - 1].direct;
}

std::string_view condition_branch(std::string_view name) {
    return condition_branch(find_condition(name));
}

}  // namespace zedmorph
