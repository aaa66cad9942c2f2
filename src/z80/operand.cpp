#include "z80/operand.h"

#include <algorithm>

#include "core/nocase.h"
#include "core/blanks.h"

namespace zedmorph {

const register_record register_map[18] = {
    {"a", OPERAND_REG8, 7, PART_LOW},     {"b", OPERAND_REG8, 2, PART_HIGH},
    {"c", OPERAND_REG8, 2, PART_LOW},     {"d", OPERAND_REG8, 3, PART_HIGH},
    {"e", OPERAND_REG8, 3, PART_LOW},     {"h", OPERAND_REG8, 4, PART_HIGH},
    {"l", OPERAND_REG8, 4, PART_LOW},     {"ixh", OPERAND_REG8, 5, PART_HIGH},
    {"ixl", OPERAND_REG8, 5, PART_LOW},   {"iyh", OPERAND_REG8, 6, PART_HIGH},
    {"iyl", OPERAND_REG8, 6, PART_LOW},   {"bc", OPERAND_REG16, 2, PART_WORD},
    {"de", OPERAND_REG16, 3, PART_WORD},  {"hl", OPERAND_REG16, 4, PART_WORD},
    {"ix", OPERAND_REG16, 5, PART_WORD},  {"iy", OPERAND_REG16, 6, PART_WORD},
    {"af", OPERAND_AF, -1, PART_WORD},    {"sp", OPERAND_SP, -1, PART_WORD},
};

// All leading ampersands go in one erase: however many a macro put there,
// the rest of the text moves once.
void remove_ampersands(std::string& s) {
    s.erase(0, std::min(s.find_first_not_of('&'), s.size()));
    if (s.size() <= 1 || s.find('&') == std::string::npos) return;
    std::string out;
    out.reserve(s.size());
    out += s[0];
    for (std::size_t i = 1; i < s.size(); ++i) {
        // After a deletion the character before is still the "(".
        if (s[i] == '&' && out.back() == '(') continue;
        out += s[i];
    }
    s = std::move(out);
}

namespace {

// Whether the whole operand stands in one pair of parentheses: (hl) and
// ((x)+1) do, (x)+(y) does not.
bool is_enclosed(std::string_view s) {
    if (s.empty() || s.front() != '(') return false;
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        else if (s[i] == ')' && i + 1 != s.size()) --depth;
        if (depth == 0) return false;
    }
    return depth == 1;
}

void classify_enclosed(std::string_view copy, operand_info& info) {
    info.kind = OPERAND_MEMORY;
    std::string_view inside = copy.substr(1, copy.size() - 2);
    info.text = inside;
    static constexpr const char* pairs[] = {"bc", "de", "hl", "ix", "iy"};
    for (int i = 0; i < 5; ++i) {
        if (equals_nocase(inside, pairs[i])) {
            info.kind = OPERAND_INDIRECT;
            info.reg = 2 + i;
            info.text.clear();
            return;
        }
    }
    for (auto [prefix, reg] : {std::pair{"ix", 5}, std::pair{"iy", 6}}) {
        if (strncmp_nocase(inside, prefix, 2) != 0 || inside.size() < 3) continue;
        if (inside[2] == '+') {
            info.kind = OPERAND_INDIRECT;
            info.reg = reg;
            info.text = inside.substr(3);
            return;
        }
        if (inside[2] == '-') {
            info.kind = OPERAND_INDIRECT;
            info.reg = reg;
            info.text = inside.substr(2);
            return;
        }
    }
}

}  // namespace

const operand_info& accumulator_source(const operand_info& op1, const operand_info& op2) {
    const bool first_is_a = op1.kind == OPERAND_REG8 && op1.reg == 7;
    return first_is_a && op2.kind != OPERAND_NONE ? op2 : op1;
}

operand_info classify_operand(std::string_view operand) {
    operand_info info;
    std::string copy(operand);
    remove_blanks(copy);
    const bool had_ampersand = !copy.empty() && copy.front() == '&';
    remove_ampersands(copy);
    // "&" marks an address: alone, or before a register, it marks nothing
    // the operand could mean.
    info.malformed = had_ampersand && copy.empty();
    if (copy.empty()) return info;  // OPERAND_NONE

    if (is_enclosed(copy)) {
        classify_enclosed(copy, info);
        return info;
    }
    // Register names have at most three letters; a longer text is none of them.
    if (copy.size() <= 3) {
        for (const register_record& r : register_map) {
            if (equals_nocase(copy, r.name)) {
                info.malformed = had_ampersand;
                info.kind = r.kind;
                info.reg = r.reg;
                info.part = r.part;
                return info;
            }
        }
    }
    info.kind = OPERAND_VALUE;
    // A stray ")" and everything after it are cut off.
    int depth = 0;
    std::size_t end = copy.size();
    for (std::size_t i = 0; i < copy.size(); ++i) {
        if (copy[i] == '(') ++depth;
        else if (copy[i] == ')' && --depth == -1) {
            end = i;
            break;
        }
    }
    info.text = copy.substr(0, end);
    return info;
}

std::string jump_target_text(std::string_view operand, const operand_info& info) {
    switch (info.kind) {
    case OPERAND_REG8: case OPERAND_REG16: case OPERAND_AF: case OPERAND_SP: {
        std::string name(operand);
        remove_blanks(name);
        return name;
    }
    default:
        return info.text;
    }
}

}  // namespace zedmorph
