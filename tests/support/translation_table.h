// Tables of (instruction, analysis fields, expected lines, result) for the
// instruction families, run through translate_instruction one row at a time.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "support/translate_harness.h"

namespace zedmorph::test {

struct translation_row {
    const char* mnemonic;
    const char* operand1;
    const char* operand2;
    analysis_fields fields;
    const char* expected;  // every line written, in order
    int result;            // 0 translated, 1 left to the "Error on instruction" warning
};

inline analysis_fields saving() { return {.save_flags = 1}; }

inline analysis_fields ccr_valid() { return {.ccr_valid_on_entry = 1}; }

inline analysis_fields keeping() { return {.save_flags = 1, .keep_flags = 1}; }

inline analysis_fields patched() { return {.operand_patched = 1}; }

inline analysis_fields pair_state(int reg, pair_addr_state state, int save_flags = 0) {
    analysis_fields f{.save_flags = save_flags};
    f.pair_address_state[reg] = static_cast<std::int8_t>(state);
    return f;
}

inline void check_row(const translation_row& r) {
    int result = -1;
    const std::string out = translate(r.mnemonic, r.operand1, r.operand2, r.fields, &result);
    const std::string line =
        std::string(r.mnemonic) + " " + r.operand1 + (*r.operand2 ? "," : "") + r.operand2;
    EXPECT_EQ(r.expected, out) << line;
    EXPECT_EQ(r.result, result) << line;
}

template <std::size_t N>
void check_rows(const translation_row (&rows)[N]) {
    for (const translation_row& r : rows) check_row(r);
}

}  // namespace zedmorph::test
