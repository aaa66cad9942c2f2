// Port input and output through the support library: entry 0008 reads the
// port numbered by d1 into the low byte of d7, entry 0007 writes the low byte
// of d7 to it.
#include <string>

#include "codegen/families.h"
#include "codegen/frame.h"
#include "codegen/gas_dialect.h"
#include "core/nocase.h"
#include "core/options.h"
#include "core/output.h"

namespace zedmorph {

namespace {

// A port written (c) is the number held in register C, the low byte of d2;
// any other port is a constant.
void emit_port_number(const std::string& port) {
    if (equals_nocase(port, "c")) {
        emit("        move.b  d2,d1\n");
    } else {
        emit("        move.b  #%s,d1\n", spell_immediate(port, 'b').c_str());
    }
}

void emit_port_read_call() {
    if (options.turbo) {
        emit("        jsr     ti85lib3%s0008\n", dialect().library_joint);
    } else {
        emit("        jsr     ti85lib2%s0008\n", dialect().library_joint);
    }
}

void emit_port_write_call() {
    if (options.turbo) {
        emit("        jsr     ti85lib3%s0007\n", dialect().library_joint);
    } else {
        emit("        jsr     ti85lib2%s0007\n", dialect().library_joint);
    }
}

}  // namespace

bool translate_in(source_item& item, const operand_info& op1, const operand_info& op2) {
    if (equals_nocase(item.operand1, "a") && op2.kind == OPERAND_MEMORY) {
        emit_port_number(op2.text);
        emit_port_read_call();
        return true;
    }
    // The library delivers the byte in d7, so A is kept on the stack while
    // the byte is moved on into the destination register.
    if (equals_nocase(op2.text, "c") && op1.kind == OPERAND_REG8) {
        emit("        move.w  d7,-(sp)\n");
        emit("        move.b  d2,d1\n");
        emit_port_read_call();
        move_byte_to_reg(7, op1.reg, op1.part);
        emit("        move.w  (sp)+,d7\n");
        return true;
    }
    return false;
}

bool translate_out(source_item& item, const operand_info& op1, const operand_info&) {
    if (equals_nocase(item.operand2, "a") && op1.kind == OPERAND_MEMORY) {
        emit_port_number(op1.text);
        emit_port_write_call();
        return true;
    }
    return false;
}

}  // namespace zedmorph
