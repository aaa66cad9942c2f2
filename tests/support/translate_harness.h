// Translating single instruction items in-process, for tables of
// (instruction, analysis fields, expected lines).
#pragma once

#include <string>
#include <string_view>

#include "core/item_list.h"

namespace zedmorph::test {

// The analysis fields an instruction's translation reads.
struct analysis_fields {
    int save_flags = 0;
    int ccr_valid_on_entry = 0;
    pair_array pair_address_state{};
    int keep_flags = 0;
    int operand_patched = 0;
    int carry_in_extend = 0;
};

// An instruction item made from a mnemonic and its operands and decoded as
// the parser decodes it; it is not linked into item_list.
source_item instruction_item(std::string_view mnemonic, std::string_view operand1 = "",
                             std::string_view operand2 = "");

// Runs translate_instruction on `item`; returns what it wrote into the output
// file (warnings included) and leaves its result in *result when given.
std::string translate_item(source_item& item, int* result = nullptr);

// The same for an item made from a mnemonic and its operands. The item is
// not linked into item_list.
std::string translate(std::string_view mnemonic, std::string_view operand1 = "",
                      std::string_view operand2 = "", analysis_fields fields = {},
                      int* result = nullptr);

// Captures what `write` emits into the output file and prints on the console.
struct captured {
    std::string output;
    std::string console;
};
template <class F>
captured capture(F&& write);

std::string read_back(std::FILE* file);
void begin_capture(std::FILE*& output, std::FILE*& console);
captured end_capture(std::FILE* output, std::FILE* console);

template <class F>
captured capture(F&& write) {
    std::FILE* output = nullptr;
    std::FILE* console = nullptr;
    begin_capture(output, console);
    write();
    return end_capture(output, console);
}

}  // namespace zedmorph::test
