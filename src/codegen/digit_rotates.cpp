// rld and rrd: the rotates of the three four-bit digits formed by the low
// digit of A and the two digits of (HL). S and Z follow the new A; the
// carry stays.
#include "codegen/families.h"
#include "codegen/flag_merge.h"
#include "codegen/frame.h"
#include "core/output.h"

namespace zedmorph {

// rld: (HL) becomes its low digit then A's low digit; A's low digit becomes
// the old high digit of (HL). Worked on as the word 0:(HL) shifted by four.
// rrd: (HL) becomes A's low digit then its own high digit; A's low digit
// becomes the old low digit of (HL). Worked on as the word A:(HL) shifted
// back by four.
bool translate_digit_rotate(mnemonic_id m, source_item& item) {
    const bool left = m == MNEMONIC_RLD;
    emit_address_line(item, 4);
    if (left) {
        emit("        moveq   #0,d0\n");
        emit("        move.b  (a4),d0\n");
        emit("        lsl.w   #4,d0\n");
        emit("        move.b  d7,d1\n");
        emit("        and.b   #$0f,d1\n");
        emit("        or.b    d1,d0\n");
        emit("        move.b  d0,(a4)\n");
        emit("        lsr.w   #8,d0\n");
    } else {
        emit("        move.b  d7,d0\n");
        emit("        lsl.w   #8,d0\n");
        emit("        move.b  (a4),d0\n");
        emit("        move.b  d0,d1\n");
        emit("        lsr.w   #4,d0\n");
        emit("        move.b  d0,(a4)\n");
        emit("        move.b  d1,d0\n");
        emit("        and.b   #$0f,d0\n");
    }
    emit("        and.b   #$f0,d7\n");
    emit("        or.b    d0,d7\n");
    if (item.save_flags) emit_flag_merge(CCR_NEGATIVE | CCR_ZERO);
    return true;
}

}  // namespace zedmorph
