// ldi, ldd, cpi, cpd, cpir and cpdr: the block instructions that step HL
// (and DE) and count BC down, with HL and DE as pointers through a4 and a3.
// The compares give S and Z of A - (HL) and keep the carry; their P/V (BC
// not zero) has no condition that reads it, so it is not made.
#include "codegen/families.h"
#include "codegen/flag_merge.h"
#include "codegen/frame.h"
#include "core/output.h"

namespace zedmorph {

namespace {

constexpr int hl_register = 4;
constexpr int de_register = 3;

// The codes of the compare that the Z80 sets; the carry stays.
constexpr int compare_flags = CCR_NEGATIVE | CCR_ZERO;

// HL steps by one with a4 beside it.
void emit_hl_step(bool increment) {
    emit(increment ? "        addq.w  #1,d4\n" : "        subq.w  #1,d4\n");
}

// A compared with (HL); a4 is stepped after the compare (an address
// register's step leaves the codes alone).
void emit_compare_with_hl(bool increment) {
    if (increment) {
        emit("        cmp.b   (a4)+,d7\n");
    } else {
        emit("        cmp.b   (a4),d7\n");
        emit("        subq.w  #1,a4\n");
    }
}

}  // namespace

bool translate_block_step_load(mnemonic_id m, source_item& item) {
    const bool increment = m == MNEMONIC_LDI;
    emit_address_line(item, hl_register);
    emit_address_line(item, de_register);
    if (increment) {
        emit("        move.b  (a4)+,(a3)+\n");
        emit("        addq.w  #1,d4\n");
        emit("        addq.w  #1,d3\n");
    } else {
        emit("        move.b  (a4),(a3)\n");
        emit("        subq.w  #1,a4\n");
        emit("        subq.w  #1,a3\n");
        emit("        subq.w  #1,d4\n");
        emit("        subq.w  #1,d3\n");
    }
    emit("        subq.w  #1,d2\n");
    return true;
}

bool translate_block_step_compare(mnemonic_id m, source_item& item) {
    const bool increment = m == MNEMONIC_CPI;
    emit_address_line(item, hl_register);
    emit_hl_step(increment);
    emit("        subq.w  #1,d2\n");
    emit_compare_with_hl(increment);
    if (item.save_flags) emit_flag_merge(compare_flags);
    return true;
}

// The loop ends when BC reaches 0 or A equals the byte; the codes of the
// last compare wait in d0 meanwhile.
bool translate_block_compare(mnemonic_id m, source_item& item) {
    const bool increment = m == MNEMONIC_CPIR;
    const int loop = nc_label_counter++;
    const int done = nc_label_counter++;
    emit_address_line(item, hl_register);
    emit_layout("NC__%d:\n", loop);
    emit_hl_step(increment);
    emit_compare_with_hl(increment);
    emit("        move.w  sr,d0\n");
    emit("        subq.w  #1,d2\n");
    emit("        beq     NC__%d\n", done);
    emit("        btst    #2,d0\n");
    emit("        beq     NC__%d\n", loop);
    emit_layout("NC__%d:\n", done);
    if (item.save_flags) emit_captured_flag_merge(compare_flags);
    return true;
}

}  // namespace zedmorph
