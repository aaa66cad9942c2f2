// Real programs' ways with the calculator and its shell, run from the same
// key script on both machines: the fragments in programs/fragments (each
// comment says what the program it comes from does), and the model's rules
// for the shell's placement, the ROM, KEY_1, held keys, inverse text and
// the restarts. Screens, status and memory must agree, and where the rule
// fixes a value, it is checked as derived from the rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>

#include "cosim_run.h"
#include "scratch_folder.h"
#include "ti85_model.h"

namespace {

enum class rom_report { none, counted, either };

struct program_case {
    const char* name;
    const char* source;       // a file under tests/cosim/programs/fragments, or the text itself
    const char* keys;
    const char* first_text_row;  // the text screen's top row at the end, 21 characters
    rom_report rom;           // whether the end report counts uses of the ROM
    int status = 0;
    const char* dump = nullptr;  // "mem 8D00: ..." at the end, from $8D00
    bool label_byte_in_text = false;  // see hide_label_distance
};

constexpr const char* blank_row = "                     ";

const program_case fragments[] = {
    {"progaddr", "progaddr.asm", "", "T                    ", rom_report::none},
    {"textptr", "textptr.asm", "", "  ?  255             ", rom_report::counted, 0, nullptr, true},
    {"romread", "romread.asm", "", "0                    ", rom_report::counted},
    {"key1", "key1.asm", "f1\n", "5                    ", rom_report::none},  // F1 is $35, the character 5
    {"rst10", "rst10.asm", "", "N                    ", rom_report::none},
};

// Reads the keypad as a program that scans it does: a key held for three
// reads is seen by the reads that select its group, then left once.
const char* const held_key = R"(        .org 0
        ld a,$FE
        out (1),a
        in a,(1)
        ld ($8D00),a
        ld a,$FD
        out (1),a
        in a,(1)
        ld ($8D01),a
        ld a,$FE
        out (1),a
        in a,(1)
        ld ($8D02),a
        in a,(1)
        ld ($8D03),a
        ld a,($8001)
        ld ($8D04),a
        ret
)";

// Text memory starts at 0; the ROM reads 0 and keeps nothing written to
// it, whether the address is a constant or a pointer.
const char* const rom_and_ram = R"(        .org 0
        ld a,($80DF)
        ld ($8D00),a
        ld a,$55
        ld ($0100),a
        ld a,($0100)
        ld ($8D01),a
        ld hl,$0200
        ld (hl),$66
        ld de,$0200
        ld a,(de)
        ld ($8D02),a
        ret
)";

// Bit 3 of (IY+5) draws the large font inverse.
const char* const inverse_text = R"(        .org 0
        set 3,(iy+5)
        ld a,'A'
        call TX_CHARPUT
        res 3,(iy+5)
        ld a,'B'
        call TX_CHARPUT
        ret
)";

const char* const other_restart = R"(        .org 0
        ld a,'S'
        call TX_CHARPUT
        rst 18h
        ld a,'X'
        call TX_CHARPUT
        ret
)";

const char* const jump_into_rom = R"(        .org 0
        ld a,'J'
        call TX_CHARPUT
        ld hl,$1000
        jp (hl)
)";

// A shell program assembled at $100: its labels count from there, and
// PROGRAM_ADDR plus $100 is its first byte. Its title has an odd length:
// the 68000 puts a padding byte before it, which the placement allows for.
const char* const shell_origin = R"(PROGRAM_ADDR = $8C3C
        .org $100
        .db "Ti",0
        ld hl,value
        ld de,(PROGRAM_ADDR)
        add hl,de
        ld a,(hl)
        ld ($8D00),a
        ld hl,(PROGRAM_ADDR)
        ld de,$100
        add hl,de
        ld a,(hl)
        ld ($8D01),a
        inc hl
        ld a,(hl)
        ld ($8D02),a
        CALL_(store)
        ret
store:  ld a,$33
        ld ($8D03),a
        ret
value:  .db $42
)";

const program_case rules[] = {
    {"held_key", held_key, "down hold 3\nleft\n", blank_row, rom_report::none, 0, "mem 8D00: FE FF FE FD 02\n"},
    {"rom_and_ram", rom_and_ram, "", blank_row, rom_report::counted, 0, "mem 8D00: 00 00 00\n"},
    {"inverse_text", inverse_text, "", "AB                   ", rom_report::none},
    {"other_restart_stops", other_restart, "", "S                    ", rom_report::none, 4},
    {"jump_into_rom_stops", jump_into_rom, "", "J                    ", rom_report::either, 4},
    {"shell_origin", shell_origin, "", blank_row, rom_report::none, 0, "mem 8D00: 42 54 69 33\n"},
};

struct program_run {
    program_case program;
    const char* options;
};

// The test's parameter shows its case and options, not the record's bytes.
void PrintTo(const program_run& run, std::ostream* out)
{
    *out << run.program.name << " [" << run.options << "]";
}

std::vector<program_run> runs_of(std::span<const program_case> cases)
{
    std::vector<program_run> runs;
    for (const auto& c : cases)
        for (const char* options : {"", "turbo", "exs"}) runs.push_back({c, options});
    return runs;
}

// The text screen's rows follow the line "text" of the last screens.
std::string first_text_row(const std::string& output)
{
    auto at = output.rfind("text\n");
    return at == std::string::npos ? std::string{} : output.substr(at + 5, 21);
}

// The dump lines of the output.
std::string dump_lines(const std::string& output)
{
    std::string lines;
    for (auto at = output.find("mem "); at != std::string::npos; at = output.find("mem ", at + 1))
        lines += output.substr(at, output.find('\n', at) + 1 - at);
    return lines;
}

// textptr keeps a pointer to one of its labels in TEXT_MEM+2: its low byte,
// the label's distance from the program's start, is the size of the code
// before it, which differs between the two processors. It is left out.
void hide_label_distance(std::string& output)
{
    auto at = output.rfind("text\n");
    if (at != std::string::npos && at + 7 < output.size()) output[at + 7] = '?';
}

class runtime_fragment_test : public testing::TestWithParam<program_run> {};

TEST_P(runtime_fragment_test, runs_alike)
{
    const auto& [program, options] = GetParam();
    if (auto missing = cosim::z80_side_missing(); !missing.empty()) GTEST_SKIP() << missing;
    const auto fragments_folder = std::filesystem::path(ZEDMORPH_SOURCE_DIR) / "tests/cosim/programs/fragments";
    cosim::scratch_folder folder;
    std::filesystem::path source = fragments_folder / program.source;
    if (std::string(program.source).find('\n') != std::string::npos) {
        source = folder.path / (std::string(program.name) + ".z80");
        std::ofstream(source) << program.source;
    }
    cosim::run_request request;
    request.keys = program.keys;
    request.step_limit = 100'000;
    // "mem 8D00:", then " XX" a byte, then the line's end.
    if (program.dump) request.dumps = {{0x8D00, static_cast<std::uint16_t>((std::string(program.dump).size() - 10) / 3)}};
    cosim::side_result z80 = cosim::run_z80_side(source.string(), request);
    const unsigned long z80_rom_uses = ti85_rom_use_count(nullptr);
    if (program.label_byte_in_text) hide_label_distance(z80.output);
    EXPECT_EQ(program.status, z80.status) << z80.message;
    EXPECT_EQ(program.first_text_row, first_text_row(z80.output));
    if (program.dump) {
        EXPECT_EQ(program.dump, dump_lines(z80.output));
    }
    if (program.rom != rom_report::either) {
        EXPECT_EQ(program.rom == rom_report::counted, z80_rom_uses > 0);
    }
    if (auto missing = cosim::m68k_side_missing(); !missing.empty()) GTEST_SKIP() << missing;
    cosim::side_result m68k = cosim::run_m68k_side(source.string(), options, request);
    if (program.label_byte_in_text) hide_label_distance(m68k.output);
    EXPECT_EQ(cosim::difference(z80, m68k), "");
    if (program.rom != rom_report::either) {
        EXPECT_EQ(program.rom == rom_report::counted, m68k.message.find("used the ROM") != std::string::npos)
            << m68k.message;
    }
}

std::string run_name(const testing::TestParamInfo<program_run>& info)
{
    return std::string(info.param.program.name) + "__" + (*info.param.options ? info.param.options : "plain");
}

INSTANTIATE_TEST_SUITE_P(fragments, runtime_fragment_test, testing::ValuesIn(runs_of(fragments)), run_name);
INSTANTIATE_TEST_SUITE_P(model_rules, runtime_fragment_test, testing::ValuesIn(runs_of(rules)), run_name);

}  // namespace
