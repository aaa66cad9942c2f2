// Returns, jumps, calls and djnz. A conditional form that cannot be one
// 68000 branch skips over an unconditional one to a local label NC__n. Under
// exs return addresses stay Z80 addresses on the stack, so calls of program
// routines and returns go through the include file's __JSR and __RTS, while
// calls of the support library stay plain jsr.
#include <string>
#include <string_view>

#include "analysis/jump_target.h"
#include "codegen/families.h"
#include "codegen/fast_forms.h"
#include "codegen/frame.h"
#include "codegen/gas_dialect.h"
#include "core/blanks.h"
#include "core/location_counter.h"
#include "core/nocase.h"
#include "core/options.h"
#include "core/output.h"
#include "expr/linear_expr.h"
#include "expr/rom_address.h"
#include "symbols/symbol_table.h"
#include "z80/conditions.h"
#include "z80/effects.h"

namespace zedmorph {

namespace {

// pe and po test parity, which the generated code does not keep: there is no
// 68000 branch for them.
// A destination relative to the location counter ($, *, $+3, *-2): no
// translation of it would land right.
bool is_location_relative(std::string target) {
    remove_blanks(target);
    return names_location_counter(target);
}

// A target that is neither a label nor a system call is a Z80 address (an
// equate, a number, an undefined name): it is written as it stands, and said.
void warn_unreachable_target(const std::string& target) {
    warn("******** WARNING: Jump target is not a label %s: the 68000 program cannot reach a "
         "Z80 address\n",
         target.c_str());
}

void emit_return() {
    if (options.exs) {
        emit("        __RTS\n");
    } else {
        emit("        rts\n");
    }
}

// `mnemonic` is five characters ("jmp  ", "__JSR") filling the mnemonic
// field with the three blanks, or a three-letter direct branch.
void emit_jump_line(std::string_view mnemonic, const std::string& target) {
    const std::string m(mnemonic);
    emit("        %s   %s\n", m.c_str(), spell_expression(target).c_str());
}

// Branch over the unconditional `mnemonic` when the condition is false.
void emit_skip_form(std::string_view skip, std::string_view mnemonic, const std::string& target,
                    bool then_return) {
    const int n = nc_label_counter++;
    const std::string s(skip);
    emit("        %s     NC__%d\n", s.c_str(), n);
    emit_jump_line(mnemonic, target);
    if (then_return) emit("        __RTS\n");
    emit_layout("NC__%d:\n", n);
}

void emit_unconditional_jump(bool is_call, bool tail_call, int kind, const std::string& target) {
    // The routine's return takes the place of the one after the call.
    if (is_call && tail_call) {
        emit_jump_line(kind == SYMBOL_LABEL ? "bra  " : "jmp  ", target);
        return;
    }
    if (is_call) {
        if (kind == SYMBOL_LABEL) {
            emit_jump_line(options.exs ? "__JSR" : "bsr  ", target);
        } else {
            emit_jump_line("jsr  ", target);
        }
        return;
    }
    if (kind == SYMBOL_LABEL) {
        emit_jump_line("bra  ", target);
    } else if (kind == SYMBOL_SYSTEM_CALL && options.exs) {
        // The library routine returns with a 68000 address, so it is called
        // and the return that ended it on the Z80 follows through __RTS.
        emit_jump_line("jsr  ", target);
        emit("        __RTS\n");
    } else {
        emit_jump_line("jmp  ", target);
    }
}

void emit_conditional_jump(const source_item& item, bool is_call, int kind,
                           const std::string& target) {
    if (!item.ccr_valid_on_entry) emit("%s", dialect().ccr_load);
    const std::string_view skip = condition_skip_branch(item.condition);
    if (is_call) {
        const bool program_call = kind == SYMBOL_LABEL && options.exs;
        emit_skip_form(skip, program_call ? "__JSR" : "jsr  ", target, false);
    } else if (kind == SYMBOL_LABEL) {
        emit_jump_line(condition_branch(item.condition), target);
    } else if (kind == SYMBOL_SYSTEM_CALL && options.exs) {
        emit_skip_form(skip, "jsr  ", target, true);
    } else {
        emit_skip_form(skip, "jmp  ", target, false);
    }
}

// Under gas a jump or call to a fixed address in the ROM goes through the
// include file's __ROMJP, which stops the run at this place and names the
// address: the 68000 program would otherwise jump to a 68000 address of that
// value and stop where no place is known.
void emit_rom_jump(const source_item& item, const std::string& target) {
    const std::string spelled = spell_expression(target);
    const std::string_view skip = condition_skip_branch(item.condition);
    if (skip.empty()) {
        emit("        __ROMJP %s\n", spelled.c_str());
        return;
    }
    if (!item.ccr_valid_on_entry) emit("%s", dialect().ccr_load);
    const int n = nc_label_counter++;
    const std::string s(skip);
    emit("        %s     NC__%d\n", s.c_str(), n);
    emit("        __ROMJP %s\n", spelled.c_str());
    emit_layout("NC__%d:\n", n);
}

// A label's value is "RA_" and its name, which is the target as written
// unless names match regardless of case (the record keeps the spelling
// defined) or zkart3dhack gave "marker" a value of its own: elsewhere the
// label's record, far off in a large program, is not read.
bool label_value_is_written_name() {
    return !options.nocase && options.zkart3dhack == HACK_OFF;
}

}  // namespace

bool translate_ret(source_item& item) {
    if (is_parity(item.condition)) return false;
    if (options.fast && writes_no_return_after_tail_call(item)) return true;
    const std::string_view skip = condition_skip_branch(item.condition);
    if (skip.empty()) {
        emit_return();
        return true;
    }
    const int n = nc_label_counter++;
    if (!item.ccr_valid_on_entry) emit("%s", dialect().ccr_load);
    const std::string s(skip);
    emit("        %s     NC__%d\n", s.c_str(), n);
    emit_return();
    emit_layout("NC__%d:\n", n);
    return true;
}

// jp, jr and call. jp pe with a single operand is a jump to a label named pe.
bool translate_jump(mnemonic_id m, source_item& item, const operand_info& op1,
                    const operand_info& op2) {
    if (op1.kind == OPERAND_INDIRECT) {  // jp (hl), jp (ix), jp (iy)
        emit_address_line(item, op1.reg);
        // Under gas d0 carries the jump's own address: a jump into the ROM
        // runs into the end of the include file's ROM sink, where the
        // runtime reads it to name this place.
        if (options.gas) emit("        move.l  #*,d0\n");
        emit("       jmp     %s(a%d)\n", spell_expression(op1.text).c_str(), op1.reg);
        return true;
    }
    const bool is_call = m == MNEMONIC_CALL;
    // jr has no parity form on the Z80; jr pe,x keeps reading as a jump to pe.
    const bool jp_or_call = is_call || m == MNEMONIC_JP;
    if (jp_or_call && is_parity(item.condition) && op2.kind != OPERAND_NONE) {
        return false;
    }

    const bool conditional = has_branch(item.condition);
    std::string target = conditional ? jump_target_text(item.operand2, item.shape2)
                                     : jump_target_text(item.operand1, item.shape1);
    if (is_location_relative(target)) return false;

    const std::string written = target;
    // The target was resolved when the instruction was read.
    const bool resolved = conditional == effect_of(item).conditional;
    std::uint32_t id = 0;
    const bool defined = resolved ? transfer_target_id(item, id) : symbols.defined_id(written, id);
    const int kind = defined ? symbols.kind_of(id) : 0;
    if (kind == SYMBOL_LABEL && label_value_is_written_name()) {
        target = "RA_" + written;
    } else if (defined) {
        target = symbols.entry(id)->value;
    }
    if (kind != SYMBOL_LABEL && kind != SYMBOL_SYSTEM_CALL) {
        warn_unreachable_target(written);
        if (options.gas && is_rom_address(written)) {
            emit_rom_jump(item, target);
            return true;
        }
    }
    if (conditional) {
        emit_conditional_jump(item, is_call, kind, target);
    } else {
        emit_unconditional_jump(is_call, item.tail_call, kind, target);
    }
    return true;
}

// b is bits 8-15 of d2. The target is written as "RA_" plus the operand,
// without a lookup.
bool translate_djnz(source_item& item, const operand_info&, const operand_info&) {
    if (is_location_relative(std::string(item.operand1))) return false;
    const symbol_entry* entry = find_symbol(item.operand1);
    if (!entry || entry->kind != SYMBOL_LABEL) warn_unreachable_target(std::string(item.operand1));
    emit("        sub.w   #$100,d2\n");
    emit("        move.w  d2,d1\n");
    emit("        and.w   #$ff00,d1\n");
    emit("        bne     %s\n", spell_expression("RA_" + item.operand1).c_str());
    return true;
}

}  // namespace zedmorph
