// Whether a program is placed as the TI-85 shell places it, and what that
// and the calculator's ROM change in the output for GNU as. Without gas the
// output stays as it always was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

namespace zedmorph {
namespace {

// The line feed put in front lets the first line match as well as later ones. The line feed
// required after the line means a last line with no line feed of its own is not found.
bool has_line(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The line that carries the choice stands before the include line.
std::string line_before_include(const std::string& output) {
    // Example: for "ab\n        INCLUDE", include is 3. rfind from 1 finds no line feed and gives
    // npos, so start+1 wraps to 0, and the length 3-npos-2 comes to 2, giving "ab". Starting at
    // include-2 skips the line feed that ends the wanted line.
    const std::size_t include = output.find("        INCLUDE ");
    // No INCLUDE line, or one that opens the output, has no line before it.
    if (include == std::string::npos || include == 0) return "";
    const std::size_t start = output.rfind('\n', include - 2);
    return output.substr(start + 1, include - start - 2);
}

// Under gas, a program that uses the equate PROGRAM_ADDR gets its origin as __SHELL_ORIGIN before
// the INCLUDE line, even as an offset (0)-1. Using only the number $8C3C, or another name, leaves
// the title line there instead.
TEST(ShellPlacement, AProgramThatNamesProgramAddrCarriesItsOrigin) {
    const struct {
        const char* source;
        const char* line;  // the line before INCLUDE under gas
    } rows[] = {
        {"PROGRAM_ADDR = $8C3C\n .org 0\n .db \"T\",0\n ld hl,(PROGRAM_ADDR)\n ret\n",
         "__SHELL_ORIGIN EQU 0"},
        {"PROGRAM_ADDR = $8C3C\n .org $100\n ld de,(PROGRAM_ADDR)\n .org $200\n ret\n",
         "__SHELL_ORIGIN EQU $100"},
        // The title's padding byte comes first: the title keeps the origin.
        {"PROGRAM_ADDR = $8C3C\n .org 0\n .db \"Ti\",0\n ld hl,(PROGRAM_ADDR)\n ret\n",
         "__SHELL_ORIGIN EQU (0)-1"},
        {"PROGRAM_ADDR = $8C3C\n ld a,5\n ld hl,PROGRAM_ADDR+1\n ret\n", "__SHELL_ORIGIN EQU 0"},
        {"PROGRAM_ADDR = $8C3C\n .org 0\n ld de,($8C3C)\n ret\n", "**** This program converted from Z80 to 68K by Zedmorph 0.6"},
        {" .org 0\n ld hl,(MY_PROGRAM_ADDR)\n ret\nMY_PROGRAM_ADDR = $8C3C\n",
         "**** This program converted from Z80 to 68K by Zedmorph 0.6"},
    };
    for (const auto& row : rows) {
        const test::run_result gas = test::convert_source(row.source, {"gas", "nooriginal"});
        EXPECT_EQ(row.line, line_before_include(gas.output)) << row.source;
        // Without gas, no row may bring __SHELL_ORIGIN into the output.
        const test::run_result plain = test::convert_source(row.source, {"nooriginal"});
        EXPECT_EQ(std::string::npos, plain.output.find("__SHELL_ORIGIN")) << row.source;
    }
}

// Once PROGRAM_ADDR is used, a label read as memory goes through __z80base both with and without
// turbo. Without it, the same read stays relative to _comment-$9000.
TEST(ShellPlacement, ALabelAsAMemoryOperandReachesItsByte) {
    const std::string source = "PROGRAM_ADDR = $8C3C\n ld de,(PROGRAM_ADDR)\n ld a,(data)\n ret\ndata: .db 1\n";
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{"gas", "nooriginal"}, {"gas", "nooriginal", "turbo"}}) {
        const std::string output = test::convert_source(source, options).output;
        EXPECT_TRUE(has_line(output, "        move.b  __z80base+data+0,d7")) << output;
    }
    const std::string absolute = test::convert_source(" ld a,(data)\n ret\ndata: .db 1\n", {"gas", "nooriginal"}).output;
    EXPECT_TRUE(has_line(absolute, "        move.b  _comment-$9000+data+0,d7")) << absolute;
}

// Numbers in any form, and equates of numbers, below $8000 are the ROM.
TEST(RomAddresses, KnownAddressesBelowTheRamGoToTheZeroBytes) {
    // Each operand, whether a number in any notation, an equate or an expression, is read as
    // memory. Rows marked rom expect a call to __rt_rom_use and a read of __rt_rom_sink. For
    // example, $8000-1 and $10010 count as ROM, while $8000, rom_word+$8000, the label table and
    // the undefined nowhere do not.
    const struct {
        const char* operand;
        bool rom;
    } rows[] = {
        {"$0100", true},   {"1Fh", true},       {"0x7FFF", true}, {"%101", true},  {"31", true},
        {"rom_word", true}, {"rom_word+2", true}, {"$8000-1", true}, {"$10010", true},
        {"$8000", false},  {"8012h", false},    {"0FC00h", false}, {"ram", false}, {"rom_word+$8000", false},
        {"table", false},  {"nowhere", false},
    };
    for (const auto& row : rows) {
        const std::string source = std::string("rom_word = $33\nram = $8D00\n ld a,(") + row.operand +
                                   ")\n ret\ntable: .db 0\n";
        const std::string gas = test::convert_source(source, {"gas", "nooriginal"}).output;
        EXPECT_EQ(row.rom, has_line(gas, "        jsr     __rt_rom_use")) << row.operand << "\n" << gas;
        EXPECT_EQ(row.rom, has_line(gas, "        move.b  __rt_rom_sink+__RT_ROM_SINK_BASE,d7")) << row.operand;
        // Without gas, no __rt_rom name appears for any operand.
        const std::string plain = test::convert_source(source, {"nooriginal"}).output;
        EXPECT_EQ(std::string::npos, plain.find("__rt_rom")) << row.operand;
    }
}

// A word load and a byte store at ROM addresses each call __rt_rom_use once, so exactly two calls
// are expected, and the store writes d7 into the sink.
TEST(RomAddresses, WordsAndStoresUseTheSameBytes) {
    const std::string gas = test::convert_source(" ld hl,($0040)\n ld ($0042),a\n ret\n", {"gas", "nooriginal"}).output;
    std::size_t uses = 0;
    // Each search restarts one past the last hit, so every occurrence is counted once.
    for (std::size_t at = gas.find("jsr     __rt_rom_use"); at != std::string::npos;
         at = gas.find("jsr     __rt_rom_use", at + 1))
        ++uses;
    EXPECT_EQ(2u, uses) << gas;
    EXPECT_TRUE(has_line(gas, "        move.b  d7,__rt_rom_sink+__RT_ROM_SINK_BASE")) << gas;
}

}  // namespace
}  // namespace zedmorph
