/*
 * Captures what the translator writes by swapping the global output_file and console_file for
 * temporary files, then reading them back afterwards. begin_capture saves the previous streams in
 * one file-scope pair and end_capture restores them, so calls must come in pairs and cannot nest.
 * translate builds a decoded instruction item, copies the given analysis fields onto it, settles
 * patched operands when smc1 or smc2 is set, and runs translate_instruction under capture.
 */
#include "support/translate_harness.h"

#include <cstdio>

#include "analysis/patched_operands.h"
#include "codegen/translate.h"
#include "core/options.h"
#include "core/output.h"
#include "z80/instruction.h"

namespace zedmorph::test {

namespace {
std::FILE* saved_output = nullptr;
std::FILE* saved_console = nullptr;
}  // namespace

// The flush comes before the rewind so that buffered writes reach the file before it is read. The
// file is closed here, so it cannot be used afterwards.
std::string read_back(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}

void begin_capture(std::FILE*& output, std::FILE*& console) {
    output = std::tmpfile();
    console = std::tmpfile();
    saved_output = output_file;
    saved_console = console_file;
    output_file = output;
    console_file = console;
}

captured end_capture(std::FILE* output, std::FILE* console) {
    // The globals are restored before reading, so anything written after this point goes to the
    // original streams.
    output_file = saved_output;
    console_file = saved_console;
    captured c;
    c.output = read_back(output);
    c.console = read_back(console);
    return c;
}

std::string translate_item(source_item& item, int* result) {
    int status = -1;
    captured c = capture([&] { status = translate_instruction(item); });
    if (result) *result = status;
    return c.output;
}

source_item instruction_item(std::string_view mnemonic, std::string_view operand1,
                             std::string_view operand2) {
    source_item item;
    item.kind = ITEM_INSTRUCTION;
    // The texts are stored in item_texts, so the item does not depend on the caller's string_views
    // staying alive.
    item.text = item_texts.store(mnemonic);
    item.operand1 = item_texts.store(operand1);
    item.operand2 = item_texts.store(operand2);
    // Decoding fills in the mnemonic and operand details from the stored texts, as the parser
    // would.
    decode_instruction(item);
    return item;
}

std::string translate(std::string_view mnemonic, std::string_view operand1,
                      std::string_view operand2, analysis_fields fields, int* result) {
    source_item item = instruction_item(mnemonic, operand1, operand2);
    // Each int field is narrowed to std::int8_t, so only small flag values carry over unchanged.
    item.save_flags = static_cast<std::int8_t>(fields.save_flags);
    item.ccr_valid_on_entry = static_cast<std::int8_t>(fields.ccr_valid_on_entry);
    item.keep_flags = static_cast<std::int8_t>(fields.keep_flags);
    item.operand_patched = static_cast<std::int8_t>(fields.operand_patched);
    item.carry_in_extend = static_cast<std::int8_t>(fields.carry_in_extend);
    item.pair_address_state = fields.pair_address_state;
    // What the patched-operands pass would leave on the item in a whole run.
    if (options.smc1 || options.smc2) settle_patched_operands(item);
    return translate_item(item, result);
}

}  // namespace zedmorph::test
