#include "codegen/flag_merge.h"

#include "codegen/frame.h"
#include "core/output.h"

namespace zedmorph {

void emit_flag_merge(int bits) {
    emit("        move.w  sr,d0\n");
    emit_captured_flag_merge(bits);
}

// The high byte of the flag word is the system byte of the saved status
// register: it stays with the kept codes.
void emit_captured_flag_merge(int bits) {
    const unsigned kept = ~static_cast<unsigned>(bits) & 0xffffu;
    emit("        and.w   #$%02x,d0\n", static_cast<unsigned>(bits));
    emit("        and.w   #$%04x,(a0)\n", kept);
    emit("        or.w    d0,(a0)\n");
}

void emit_made_flags(const source_item& item, int made) {
    if (item.keep_flags) {
        emit_flag_merge(made);
    } else {
        emit_flag_save(item);
    }
}

}  // namespace zedmorph
