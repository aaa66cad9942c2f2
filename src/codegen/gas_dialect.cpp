#include "codegen/gas_dialect.h"

#include "codegen/gas_expression.h"
#include "core/output.h"

namespace zedmorph {

namespace {

constexpr output_dialect own_spelling{
    .include_line = "        INCLUDE \"sim_ti85.h\"\n",
    .turbo_include_line = "        INCLUDE \"sim-ti85.h\"\n",
    .ccr_load = "        move.b  (a0),ccr\n",
    .bss_section = "        SECTION bss,BSS\n",
    .title_branch = "        bra.s   RA_title_screen\n",
    .library_joint = "@",
    .entry_label = "",
    .memory_end = "",
    .shell_origin_equate = "",
    .spells_z80_text = false,
};

// In MRI mode an include name in quotes is looked for with its quotes; the
// move to CCR is a word operation on the 68000 (the low byte of the flag
// word, at 1(a0), becomes the condition codes); gas names the uninitialised
// section .bss; the branch to the title screen may be longer than a short
// branch reaches; "@" is not a name character. Execution starts at the
// first instruction (a shell program's title string comes before it); the
// include file's __END lays out the Z80 memory after the program.
constexpr output_dialect gas_spelling{
    .include_line = "        INCLUDE sim_ti85.h\n",
    .turbo_include_line = "        INCLUDE sim-ti85.h\n",
    .ccr_load = "        move.w  (a0),ccr\n",
    .bss_section = "        SECTION .bss\n",
    .title_branch = "        bra     RA_title_screen\n",
    .library_joint = "_",
    .entry_label = "__entry:\n",
    .memory_end = "        __END\n",
    .shell_origin_equate = "__SHELL_ORIGIN EQU ",
    .spells_z80_text = true,
};

// A program without instructions returns at once.
constexpr const char* empty_program_entry = "        rts\n";

// Values the Z80 wraps: a byte or word operand keeps its low 8 or 16 bits,
// as the Z80 assemblers store them.
constexpr std::string_view byte_mask = "((%s)&$FF)";
constexpr std::string_view word_mask = "((%s)&$FFFF)";

// Under turbo a0 stands for Z80 address $10000; the displacement must stay
// within -32768..32767, so the address is folded into $8000-$FFFF first
// (Z80 addresses below $8000, the ROM, are not modelled).
constexpr std::string_view turbo_window = "((%s)&$7FFF)-$8000(a0)";

struct dialect_run {
    const output_dialect* chosen = &own_spelling;
    bool entry_marked = false;
    computed_equates equates;
};

dialect_run run;

// format with every %s replaced by text.
std::string fill(std::string_view format, std::string_view text) {
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t mark = format.find("%s", at);
        out.append(format.substr(at, mark - at));
        if (mark == std::string_view::npos) return out;
        out.append(text);
        at = mark + 2;
    }
}

// `source`: the text of the program the expression was made from, if any.
std::string masked(std::string expr, std::string_view mask, long long low, long long high,
                   const item_text* source) {
    if (is_plain_number_within(expr, low, high)) return expr;
    const bool computed = source ? is_computed_by_assembler(expr, run.equates, *source)
                                 : is_computed_by_assembler(expr, run.equates);
    return computed ? fill(mask, expr) : expr;
}

std::string_view without_leading_blanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// MRI mode reads single-quoted strings literally, with a quote doubled; an
// empty string would still assemble one byte, so it is left out.
void emit_gas_string(std::string_view text) {
    if (text.empty()) return;
    std::string quoted;
    for (char c : text) {
        quoted.push_back(c);
        if (c == '\'') quoted.push_back('\'');
    }
    emit("        dc.b    '%s'\n", quoted.c_str());
}

}  // namespace

void choose_dialect(bool gas) {
    run = dialect_run{};
    run.chosen = gas ? &gas_spelling : &own_spelling;
}

const output_dialect& dialect() { return *run.chosen; }

void reset_dialect_state() { run = dialect_run{}; }

std::string spell_expression(std::string_view z80) {
    if (!run.chosen->spells_z80_text) return std::string(z80);
    return gas_expression(z80);
}

namespace {

std::string spell_immediate_from(std::string_view z80, char size, const item_text* source) {
    if (!run.chosen->spells_z80_text) return std::string(z80);
    if (size == 'b') return masked(gas_expression(z80), byte_mask, -128, 255, source);
    if (size == 'w') return masked(gas_expression(z80), word_mask, -32768, 65535, source);
    return gas_expression(z80);
}

}  // namespace

std::string spell_immediate(std::string_view z80, char size) {
    return spell_immediate_from(z80, size, nullptr);
}

std::string spell_immediate(std::string_view z80, char size, item_text source) {
    return spell_immediate_from(z80, size, &source);
}

std::string spell_memory_operand(std::string_view prefix, const memory_operand& operand) {
    if (!run.chosen->spells_z80_text) return written_memory_operand(prefix, operand);
    if (operand.form == MEMORY_TURBO) {
        const std::string address = gas_expression(std::string(prefix) + operand.address);
        if (!address.empty() && is_computed_by_assembler(address, run.equates)) {
            return fill(turbo_window, address);
        }
    }
    return gas_expression(written_memory_operand(prefix, operand));
}

// gas pads every macro call, like an instruction, to an even address, which
// would move data that follows an odd number of bytes: labels and words are
// written out instead of calling __LABEL and __DW. The Z80 value of a label
// is its distance from the program's start at Z80 $9000 (the include file's
// __z80base); the equate comes first, so that gas still moves the label onto
// an instruction it stands before.
void emit_label(const std::string& name) {
    if (!run.chosen->spells_z80_text) {
        emit("        __LABEL %s\n", name.c_str());
        return;
    }
    const std::string text = gas_name(name);
    emit("%s      EQU     RA_%s-__z80base\nRA_%s:\n", text.c_str(), text.c_str(), text.c_str());
}

void emit_data_word(const std::string& value) {
    if (!run.chosen->spells_z80_text) {
        emit("        __DW    %s\n", value.c_str());
        return;
    }
    const std::string spelled = gas_expression(without_leading_blanks(value));
    if (is_computed_by_assembler(spelled, run.equates)) {
        emit("        dc.b    ((%s)&$FF),(((%s)>>8)&$FF)\n", spelled.c_str(), spelled.c_str());
        return;
    }
    emit("        __DW    %s\n", gas_expression(value).c_str());
}

void emit_data_string(const std::string& text) {
    if (!run.chosen->spells_z80_text) {
        emit("        dc.b    \"%s\"\n", text.c_str());
        return;
    }
    emit_gas_string(text);
}

// A value in double quotes is a string to gas too.
void emit_data_byte(const std::string& value) {
    if (!run.chosen->spells_z80_text) {
        emit("        dc.b    %s\n", value.c_str());
        return;
    }
    const std::string_view field = without_leading_blanks(value);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
        emit_gas_string(field.substr(1, field.size() - 2));
        return;
    }
    const std::string blanks(value.substr(0, value.size() - field.size()));
    const std::string spelled = blanks + spell_immediate(field, 'b');
    emit("        dc.b    %s\n", spelled.c_str());
}

void emit_equate(const std::string& name, const std::string& value) {
    if (!run.chosen->spells_z80_text) {
        emit("%s    equ     %s\n", name.c_str(), value.c_str());
        return;
    }
    const std::string spelled_name = gas_name(name);
    const std::string spelled_value = gas_expression(value);
    emit("%s    equ     %s\n", spelled_name.c_str(), spelled_value.c_str());
}

void expect_entry_here() {
    if (!run.entry_marked && *run.chosen->entry_label != '\0') {
        emit_before_next(run.chosen->entry_label);
    }
}

void settle_entry() {
    if (emit_before_next_waits()) {
        emit_before_next("");
    } else if (*run.chosen->entry_label != '\0') {
        run.entry_marked = true;
    }
}

void emit_entry_if_none() {
    if (run.entry_marked || *run.chosen->entry_label == '\0') return;
    emit("%s%s", run.chosen->entry_label, empty_program_entry);
    run.entry_marked = true;
}

}  // namespace zedmorph
