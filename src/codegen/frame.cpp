/*
 * Emits the 68000 lines that instruction translations share: the flag save into the word at (a0),
 * the saved carry shifted out of that word, the __ADDR line for a pair, and byte moves between low
 * bytes and bits 8-15 of data registers. High-byte moves pass through d1 or the cell at (a1), so
 * they overwrite it.
 */
#include "codegen/frame.h"

#include "core/output.h"
#include "z80/operand.h"

namespace zedmorph {

void emit_flag_save(const source_item& item) {
    if (item.save_flags) emit("        move.w  sr,(a0)\n");
}

void emit_saved_carry_into_extend() {
    emit("        move.w  (a0),d0\n");
    emit("        lsr.w   #1,d0\n");
}

void emit_address_line(const source_item& item, int reg) {
    if (item.pair_address_state[reg] == PAIR_ADDR_UNKNOWN) {
        emit("        __ADDR  %d\n", reg);
    } else {
        emit_layout("        ;__ADDR %d\n", reg);
    }
}

std::string byte_source_text(int reg, int part) {
    if (part == PART_HIGH) {
        emit("        move.w  d%d,(a1)\n", reg);
        return "(a1)";
    }
    std::string text = "d";
    text += std::to_string(reg);
    return text;
}

void move_byte_to_reg(int src, int dst, int high) {
    if (!high) {
        if (src != dst) emit("        move.b  d%d,d%d\n", src, dst);
        return;
    }
    if (src > 1) {
        emit("        move.b d%d,d1\n", src);
        src = 1;
    }
    // The source is shifted in place, so any source above d1 is first copied into d1. Example:
    // d1=$0012, d2=$3456 gives d1=$1200, then d2=$0056, then d2=$1256.
    emit("        asl.w   #8,d%d\n", src);
    emit("        and.w   #$ff,d%d\n", dst);
    emit("        or.w    d%d,d%d\n", src, dst);
}

void load_byte_to_reg(std::string_view source, int dst, int part) {
    std::string text(source);
    if (part == PART_HIGH) {
        emit("        move.b  %s,d1\n", text.c_str());
        move_byte_to_reg(1, dst, 1);
    } else {
        emit("        move.b  %s,d%d\n", text.c_str(), dst);
    }
}

}  // namespace zedmorph
