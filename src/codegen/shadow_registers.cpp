// exx and ex af,af'. The shadow registers live in the scratch block at a1,
// after its scratch word: BC' at 2(a1), DE' at 4(a1), HL' at 6(a1), and A'F'
// at 8(a1) as one word, A' in its high byte and F' in its low byte, the
// order in which push af puts AF on the stack.
#include "codegen/families.h"
#include "core/nocase.h"
#include "core/output.h"

namespace zedmorph {

bool translate_exx(source_item&) {
    for (int reg = 2; reg <= 4; ++reg) {
        const int offset = 2 * (reg - 1);
        emit("        move.w  %d(a1),d0\n", offset);
        emit("        move.w  d%d,%d(a1)\n", reg, offset);
        emit("        move.w  d0,d%d\n", reg);
    }
    return true;
}

// F is the low byte of the flag word.
bool translate_ex_af(source_item& item) {
    if (!equals_nocase(item.operand1, "af") || !equals_nocase(item.operand2, "af'")) return false;
    emit("        move.b  d7,d1\n");
    emit("        lsl.w   #8,d1\n");
    emit("        move.b  1(a0),d1\n");
    emit("        move.w  8(a1),d0\n");
    emit("        move.w  d1,8(a1)\n");
    emit("        move.b  d0,1(a0)\n");
    emit("        lsr.w   #8,d0\n");
    emit("        move.b  d0,d7\n");
    return true;
}

}  // namespace zedmorph
