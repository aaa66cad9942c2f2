#include "codegen/writer.h"

#include "codegen/gas_dialect.h"
#include "codegen/translate.h"
#include "core/item_list.h"
#include "core/nocase.h"
#include "core/options.h"
#include "core/output.h"
#include "core/program_placement.h"
#include "core/version.h"

namespace zedmorph {

namespace {

void write_header() {
    emit("**** This program converted from Z80 to 68K by Zedmorph %s\n", zedmorph_version);
    if (options.exs) emit("EXACT_STACK equ 1\n");
    // Only the runtime for GNU as places a program as the shell does.
    if (options.gas && program_placement.shell_program) {
        emit("__SHELL_ORIGIN EQU %s\n", program_placement.origin.c_str());
    }
    if (options.turbo) {
        emit("        INCLUDE \"sim-ti85.h\"\n");
    } else {
        emit("        INCLUDE \"sim_ti85.h\"\n");
    }
}

// Under exs the program leaves through ___byebye, the library's exit entry
// (the one OTH_EXIT names). Turbo needs its 33,024-byte work buffer.
void write_footer() {
    if (options.exs) {
        if (options.turbo) {
            emit("        EVEN\n___byebye:\n        jsr     ti85lib3@0012\n");
        } else {
            emit("        EVEN\n___byebye:\n        jsr     ti85lib2@0012\n");
        }
    }
    emit("program_end:\n");
    if (options.turbo) {
        emit("        SECTION bss,BSS\n");
        emit("buffer: ds.b    $8100\n");
    }
    emit("        END\n");
}

// How far zkart3dhack has got through the program: the first instruction
// not yet met, dropping instructions up to title_message, past it.
enum hack_progress { HACK_BEFORE_START, HACK_SKIPPING, HACK_TITLE_SEEN };

// zkart3dhack: the program's start is replaced by a branch to its title
// screen, and what the start did up to title_message is dropped.
void write_instruction(source_item& item, hack_progress& hack) {
    if (options.zkart3dhack != HACK_OFF && hack == HACK_BEFORE_START) {
        emit("        bra.s   RA_title_screen\n");
        hack = HACK_SKIPPING;
    }
    if (options.zkart3dhack != HACK_OFF && hack == HACK_SKIPPING) return;
    if (translate_instruction(item) != 0) {
        warn("******** WARNING: Error on instruction %s %s, %s\n", item.text.c_str(),
             item.operand1.c_str(), item.operand2.c_str());
    }
}

// zkart3dhack: title_message ends the dropped stretch; clab1 gets a routine
// that negates A when the byte stored at clab1 is $ED. The hack always runs
// with exs, hence __RTS.
void write_hack_label(const source_item& item, hack_progress& hack) {
    if (equals_nocase(item.text, "title_message")) hack = HACK_TITLE_SEEN;
    if (equals_nocase(item.text, "clab1")) {
        emit("        move.b  RA_clab1(pc),d0\n");
        emit("        cmp.b   #$ed,d0\n");
        emit("        bne.s   no_negate\n");
        emit("        neg.b   d7\n");
        emit("no_negate:\n");
        emit("        __RTS\n");
    }
}

// Comments reach the output only inside the copy of their source line.
void write_item(source_item& item, hack_progress& hack) {
    switch (item.kind) {
    case ITEM_LINE:
        if (options.original_lines) emit("**** Original Line: %s\n", item.text.c_str());
        break;
    case ITEM_LABEL:
        if (options.zkart3dhack != HACK_OFF) write_hack_label(item, hack);
        emit("        __LABEL %s\n", item.text.c_str());
        break;
    case ITEM_COMMENT:
        break;
    case ITEM_INSTRUCTION:
        write_instruction(item, hack);
        break;
    case ITEM_DB_VALUE:
        emit("        dc.b    %s\n", item.text.c_str());
        break;
    case ITEM_DB_STRING:
        emit("        dc.b    \"%s\"\n", item.text.c_str());
        break;
    case ITEM_DW_VALUE:
        emit("        __DW    %s\n", item.text.c_str());
        break;
    case ITEM_EQUATE:
        emit("%s    equ     %s\n", item.text.c_str(), item.operand1.c_str());
        break;
    }
}

}  // namespace

void write_items() {
    hack_progress hack = HACK_BEFORE_START;
    for (source_item* item = item_list.head; item; item = item->next) write_item(*item, hack);
}

void write_program() {
    start_gas_dialect();
    output_rewrite = options.gas ? rewrite_for_gas : nullptr;
    write_header();
    write_items();
    write_footer();
    output_rewrite = nullptr;
}

}  // namespace zedmorph
