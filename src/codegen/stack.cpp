// push and pop: the Z80 stack is the 68000 stack, one word per pair.
#include "analysis/return_addresses.h"
#include "codegen/families.h"
#include "core/options.h"
#include "core/output.h"

namespace zedmorph {

// AF travels as one word with A in the high byte and the condition-code byte
// of the flag word in the low byte, as on the Z80.
bool translate_push(source_item&, const operand_info& op1, const operand_info&) {
    if (op1.kind == OPERAND_REG16) {
        emit("        move.w  d%d,-(sp)\n", op1.reg);
        return true;
    }
    if (op1.kind == OPERAND_AF) {
        emit("        move.b  d7,d1\n");
        emit("        lsl.w   #8,d1\n");
        emit("        move.b  1(a0),d1\n");
        emit("        move.w  d1,-(sp)\n");
        return true;
    }
    return false;
}

bool translate_pop(source_item& item, const operand_info& op1, const operand_info&) {
    // A pop that meets the return address takes all four bytes of the 68000
    // call, so that the routine's next ret returns where the Z80's would; the
    // pair gets the Z80 value of the 68000 return address.
    if (op1.kind == OPERAND_REG16 && item.takes_return_address == RETURN_ADDRESS_TAKEN &&
        !options.exs) {
        emit("        move.l  (sp)+,d0\n");
        emit("        sub.l   #__z80base,d0\n");
        emit("        move.w  d0,d%d\n", op1.reg);
        return true;
    }
    if (op1.kind == OPERAND_REG16) {
        emit("        move.w  (sp)+,d%d\n", op1.reg);
        return true;
    }
    if (op1.kind == OPERAND_AF) {
        emit("        move.w  (sp)+,d1\n");
        emit("        move.b  d1,1(a0)\n");
        emit("        lsr.w   #8,d1\n");
        emit("        move.b  d1,d7\n");
        return true;
    }
    return false;
}

}  // namespace zedmorph
