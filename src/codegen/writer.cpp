#include "codegen/writer.h"

#include <cstdint>
#include <string>

#include "codegen/fast_forms.h"
#include "codegen/gas_dialect.h"
#include "codegen/line_map.h"
#include "codegen/program_size.h"
#include "codegen/translate.h"
#include "core/item_list.h"
#include "core/nocase.h"
#include "core/options.h"
#include "core/output.h"
#include "core/program_placement.h"
#include "core/source_lines.h"
#include "core/version.h"

namespace zedmorph {

namespace {

void write_header() {
    emit("**** This program converted from Z80 to 68K by Zedmorph %s\n", zedmorph_version);
    if (options.exs) emit("EXACT_STACK equ 1\n");
    const output_dialect& spelling = dialect();
    // Only the runtime for GNU as places a program as the shell does.
    if (program_placement.shell_program && *spelling.shell_origin_equate) {
        emit("%s%s\n", spelling.shell_origin_equate, program_placement.origin.c_str());
    }
    emit("%s", options.turbo ? spelling.turbo_include_line : spelling.include_line);
}

// Under exs the program leaves through ___byebye, the library's exit entry
// (the one OTH_EXIT names). Turbo needs its 33,024-byte work buffer.
void write_footer() {
    const output_dialect& spelling = dialect();
    const char* joint = spelling.library_joint;
    if (options.exs) {
        emit("        EVEN\n___byebye:\n");
        expect_entry_here();
        if (options.turbo) {
            emit("        jsr     ti85lib3%s0012\n", joint);
        } else {
            emit("        jsr     ti85lib2%s0012\n", joint);
        }
        settle_entry();
    }
    emit_entry_if_none();
    emit("program_end:\n%s", spelling.memory_end);
    if (options.turbo) {
        emit("%s", spelling.bss_section);
        emit("buffer: ds.b    $8100\n");
    }
    emit("        END\n");
}

// How far zkart3dhack has got through the program: the first instruction
// not yet met, dropping instructions up to title_message, past it.
enum hack_progress { HACK_BEFORE_START, HACK_SKIPPING, HACK_TITLE_SEEN };

// zkart3dhack: the program's start is replaced by a branch to its title
// screen, and what the start did up to title_message is dropped. The first
// code written, the branch included, is where execution starts.
void write_instruction(source_item& item, hack_progress& hack) {
    expect_entry_here();
    if (options.zkart3dhack != HACK_OFF && hack == HACK_BEFORE_START) {
        emit("%s", dialect().title_branch);
        hack = HACK_SKIPPING;
    }
    if (options.zkart3dhack == HACK_OFF || hack != HACK_SKIPPING) {
        if (translate_instruction(item) != 0) {
            warn("******** WARNING: Error on instruction %s %s, %s\n", item.text.c_str(),
                 item.operand1.c_str(), item.operand2.c_str());
        }
    }
    settle_entry();
}

// zkart3dhack: title_message ends the dropped stretch; clab1 gets a routine
// that negates A when the byte stored at clab1 is $ED. The hack always runs
// with exs, hence __RTS.
void write_hack_label(const source_item& item, hack_progress& hack) {
    if (equals_nocase(item.text, "title_message")) hack = HACK_TITLE_SEEN;
    if (equals_nocase(item.text, "clab1")) {
        expect_entry_here();
        emit("        move.b  RA_clab1(pc),d0\n");
        emit("        cmp.b   #$ed,d0\n");
        emit("        bne.s   no_negate\n");
        emit("        neg.b   d7\n");
        emit_layout("no_negate:\n");
        emit("        __RTS\n");
        settle_entry();
    }
}

// The size is counted in the default spelling only: gas spells strings
// otherwise, and its programs meet the same limit when they are assembled.
// Code is counted by the statements its writing emits, data by its items.
struct size_count {
    bool counting = false;
    std::uint64_t statements_before = 0;

    void begin_statements() { statements_before = statements_emitted(); }
    void end_statements() {
        if (counting) count_statements(statements_emitted() - statements_before);
    }
    void data(std::uint64_t bytes) {
        if (counting) count_data_bytes(bytes);
    }
};

void write_source_line(const source_line& line) {
    note_output_origin(line.origin);
    if (options.original_lines) emit("**** Original Line: %s\n", line.text);
}

// Comments reach the output only inside the copy of their source line.
void write_item(source_item& item, hack_progress& hack, size_count& size) {
    switch (item.kind) {
    case ITEM_LABEL:
        size.begin_statements();
        compute_fall_in_addresses(item);
        if (options.zkart3dhack != HACK_OFF) write_hack_label(item, hack);
        size.end_statements();
        emit_label(std::string(item.text));
        break;
    case ITEM_COMMENT:
        break;
    case ITEM_INSTRUCTION:
        size.begin_statements();
        write_instruction(item, hack);
        size.end_statements();
        break;
    case ITEM_DB_VALUE:
        emit_data_byte(std::string(item.text));
        size.data(data_value_bytes(item.text));
        break;
    case ITEM_DB_STRING:
        emit_data_string(std::string(item.text));
        size.data(item.text.size());
        break;
    case ITEM_DW_VALUE:
        emit_data_word(std::string(item.text));
        size.data(2);
        break;
    case ITEM_EQUATE:
        emit_equate(std::string(item.text), std::string(item.operand1));
        break;
    }
}

}  // namespace

void write_items() {
    hack_progress hack = HACK_BEFORE_START;
    size_count size{.counting = !options.gas};
    source_line_cursor lines;
    for (source_item* item = item_list.head; item; item = item->next) {
        lines.up_to(item->lines_before, write_source_line);
        note_output_origin(item->origin);
        write_item(*item, hack, size);
    }
    lines.rest(write_source_line);
}

namespace {

// A program that cannot fit is stopped here rather than at the assembler's
// end of memory, which would name no size.
void check_program_size() {
    const std::uint64_t bytes = program_bytes_at_least();
    if (bytes <= program_block_bytes) return;
    const std::string size = std::to_string(bytes);
    const std::string limit = std::to_string(program_block_bytes);
    const char* const format =
        "******** ERROR: The program takes at least %s bytes of 68000 code and data, more "
        "than the %s bytes ($6000) of the memory block\n";
    emit(format, size.c_str(), limit.c_str());
    say(format, size.c_str(), limit.c_str());
}

}  // namespace

void write_program() {
    choose_dialect(options.gas);
    reset_program_size();
    write_header();
    write_items();
    note_output_origin(source_origin{});
    check_program_size();
    write_footer();
}

}  // namespace zedmorph
