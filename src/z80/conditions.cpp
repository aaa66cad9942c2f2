#include "z80/conditions.h"

#include "core/nocase.h"

namespace zedmorph {

namespace {

struct condition_row {
    const char* name;
    const char* skip;
    const char* direct;
};

// p and m test the sign flag alone: bpl and bmi, not the signed comparisons
// bge and blt, which also look at the overflow flag. pe and po have no row.
constexpr condition_row conditions[] = {
    {"z", "bne", "beq"},  {"nz", "beq", "bne"}, {"c", "bcc", "bcs"},
    {"nc", "bcs", "bcc"}, {"p", "bmi", "bpl"},  {"m", "bpl", "bmi"},
};

const condition_row* find_condition(std::string_view name) {
    for (const condition_row& row : conditions) {
        if (equals_nocase(name, row.name)) return &row;
    }
    return nullptr;
}

}  // namespace

std::string_view condition_skip_branch(std::string_view name) {
    const condition_row* row = find_condition(name);
    return row ? row->skip : "";
}

std::string_view condition_branch(std::string_view name) {
    const condition_row* row = find_condition(name);
    return row ? row->direct : "";
}

}  // namespace zedmorph
