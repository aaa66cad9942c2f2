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

// The inside of an enclosed operand: a pair alone, ix or iy with a
// displacement, or else a memory address.
operand_shape decode_enclosed(std::string_view inside) {
    static constexpr const char* pairs[] = {"bc", "de", "hl", "ix", "iy"};
    for (int i = 0; i < 5; ++i) {
        if (equals_nocase(inside, pairs[i])) {
            return {OPERAND_INDIRECT, static_cast<std::int8_t>(2 + i), PART_NONE, false};
        }
    }
    for (auto [prefix, reg] : {std::pair{"ix", 5}, std::pair{"iy", 6}}) {
        if (strncmp_nocase(inside, prefix, 2) != 0 || inside.size() < 3) continue;
        if (inside[2] == '+' || inside[2] == '-') {
            return {OPERAND_INDIRECT, static_cast<std::int8_t>(reg), PART_NONE, false};
        }
    }
    return {OPERAND_MEMORY, -1, PART_NONE, false};
}

// The operand as the classifier reads it: blanks and the ampersands that
// mark addresses gone.
struct plain_operand {
    std::string text;
    bool had_ampersand = false;
};

plain_operand plain_of(std::string_view operand) {
    plain_operand plain{std::string(operand), false};
    remove_blanks(plain.text);
    plain.had_ampersand = !plain.text.empty() && plain.text.front() == '&';
    remove_ampersands(plain.text);
    return plain;
}

// A stray ")" and everything after it are cut off a value.
std::string value_text(const std::string& copy) {
    int depth = 0;
    for (std::size_t i = 0; i < copy.size(); ++i) {
        if (copy[i] == '(') ++depth;
        else if (copy[i] == ')' && --depth == -1) return copy.substr(0, i);
    }
    return copy;
}

}  // namespace

const operand_info& accumulator_source(const operand_info& op1, const operand_info& op2) {
    const bool first_is_a = op1.kind == OPERAND_REG8 && op1.reg == 7;
    return first_is_a && op2.kind != OPERAND_NONE ? op2 : op1;
}

operand_shape decode_operand(std::string_view operand) {
    const plain_operand plain = plain_of(operand);
    const std::string& copy = plain.text;
    // "&" marks an address: alone, or before a register, it marks nothing
    // the operand could mean.
    if (copy.empty()) return {OPERAND_NONE, -1, PART_NONE, plain.had_ampersand};
    if (is_enclosed(copy)) {
        return decode_enclosed(std::string_view(copy).substr(1, copy.size() - 2));
    }
    // Register names have at most three letters; a longer text is none of them.
    if (copy.size() <= 3) {
        for (const register_record& r : register_map) {
            if (equals_nocase(copy, r.name)) return {r.kind, r.reg, r.part, plain.had_ampersand};
        }
    }
    return {OPERAND_VALUE, -1, PART_NONE, false};
}

std::string operand_text(const operand_shape& shape, std::string_view operand) {
    switch (shape.kind) {
    case OPERAND_VALUE:
        return value_text(plain_of(operand).text);
    case OPERAND_MEMORY: {
        const std::string copy = plain_of(operand).text;
        return copy.substr(1, copy.size() - 2);
    }
    case OPERAND_INDIRECT: {
        // (ix+d) keeps d, (ix-d) keeps -d; a pair alone has no displacement.
        const std::string copy = plain_of(operand).text;
        if (copy.size() <= 4) return {};
        return copy.substr(copy[3] == '+' ? 4 : 3, copy.size() - (copy[3] == '+' ? 5 : 4));
    }
    default:
        return {};
    }
}

operand_info operand_of(const operand_shape& shape, std::string_view operand) {
    operand_info info;
    info.kind = shape.kind;
    info.reg = shape.reg;
    info.part = shape.part;
    info.malformed = shape.malformed;
    info.text = operand_text(shape, operand);
    return info;
}

operand_info classify_operand(std::string_view operand) {
    return operand_of(decode_operand(operand), operand);
}

bool is_register_or_condition(std::string_view word) {
    if (word.size() > 3) return false;
    for (const register_record& r : register_map) {
        if (equals_nocase(word, r.name)) return true;
    }
    static constexpr std::string_view others[] = {
        "i", "r", "z", "nz", "c", "nc", "p", "m", "pe", "po",
    };
    for (std::string_view w : others) {
        if (equals_nocase(word, w)) return true;
    }
    return false;
}

std::string jump_target_text(std::string_view operand, const operand_shape& shape) {
    switch (shape.kind) {
    case OPERAND_REG8: case OPERAND_REG16: case OPERAND_AF: case OPERAND_SP: {
        std::string name(operand);
        remove_blanks(name);
        return name;
    }
    default:
        return operand_text(shape, operand);
    }
}

}  // namespace zedmorph
