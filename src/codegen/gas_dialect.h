// The spellings that differ between the 68000 assemblers the output is
// written for: the converter's own, and GNU as in MRI mode
// (m68k-linux-gnu-as -m68000 -M), chosen by the option gas. One record is
// chosen for a run; each emitter that writes one of these places asks it,
// so that the converter's own record leaves every line as its format
// string has it.
#pragma once

#include <string>
#include <string_view>

#include "core/text_arena.h"
#include "expr/memory_operand.h"

namespace zedmorph {

struct output_dialect {
    const char* include_line;        // the include file without turbo
    const char* turbo_include_line;  // and with it
    const char* ccr_load;            // the flag word's condition codes into the CCR
    const char* bss_section;         // the uninitialised section
    const char* title_branch;        // zkart3dhack's branch to the title screen
    const char* library_joint;       // between ti85lib2 and an entry's number
    const char* entry_label;         // where execution starts; empty: not marked
    const char* memory_end;          // after program_end; empty: none
    // Before the origin of a program placed as the shell places it, on a
    // line of its own; empty: such a program keeps absolute labels.
    const char* shell_origin_equate;
    // Z80 expressions in the assembler's own number forms, with the values the
    // Z80 wraps masked; labels, words and strings written out.
    bool spells_z80_text;
};

// For the run about to write its output: the dialect, and no place of
// execution start marked yet.
void choose_dialect(bool gas);

const output_dialect& dialect();

// Back to the converter's own spelling, with nothing known: the run reset.
void reset_dialect_state();

// A Z80 expression where the output copies it.
std::string spell_expression(std::string_view z80);

// The value of an immediate operand (after its "#") of an operation of
// `size` 'b', 'w', or 0 for one that wraps nothing.
std::string spell_immediate(std::string_view z80, char size);
// The same for an immediate made from `source`, a text of the program, and
// numbers: what the reading found of its names is used.
std::string spell_immediate(std::string_view z80, char size, item_text source);

// A memory operand; `prefix` ("1+", "-1+") reaches a byte beside it.
std::string spell_memory_operand(std::string_view prefix, const memory_operand& operand);

// The output of the data and label items.
void emit_label(const std::string& name);
void emit_data_byte(const std::string& value);
void emit_data_string(const std::string& text);
void emit_data_word(const std::string& value);
void emit_equate(const std::string& name, const std::string& value);

// Around the writing of code: the first line written after
// expect_entry_here is where execution starts. settle_entry forgets the
// expectation when nothing was written (an instruction with no
// translation), so that the mark goes with the next code.
void expect_entry_here();
void settle_entry();

// Before program_end: a program without instructions returns at once.
void emit_entry_if_none();

}  // namespace zedmorph
