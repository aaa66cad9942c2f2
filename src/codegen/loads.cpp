// ld: byte moves between registers (high halves of the pairs included),
// immediates, loads and stores through pairs and at absolute addresses, and
// 16-bit immediates and memory words. Z80 words in memory stay low byte
// first. No form writes a flag save.
#include <cstddef>
#include <string>

#include "analysis/patched_operands.h"
#include "codegen/families.h"
#include "codegen/frame.h"
#include "codegen/gas_dialect.h"
#include "core/blanks.h"
#include "core/nocase.h"
#include "core/options.h"
#include "core/output.h"
#include "expr/memory_operand.h"
#include "z80/mnemonic.h"

namespace zedmorph {

namespace {

// Operands by their place in the item, as the patched-operands pass keeps
// what it found for each.
constexpr std::size_t first_operand = 0;
constexpr std::size_t second_operand = 1;

// A jump or call keeps its target in no operand byte that a patch at
// label+1 could reach.
void warn_about_patched_jump(const source_item& target, std::string text) {
    const mnemonic_id m = target.mnemonic;
    if (m == MNEMONIC_JP || m == MNEMONIC_JR || m == MNEMONIC_CALL) {
        remove_blanks(text);
        warn("******** WARNING: Self-modifying code patches the target of %s at %s\n",
             target.text.c_str(), text.c_str());
    }
}

// The instruction whose operand a memory operand patches (smc1 moves it
// onto the 68000 operand), or none; a patched jump or call is warned about.
const source_item* patched_instruction(const source_item& item, std::size_t operand,
                                       const std::string& expression) {
    if (!options.smc1) return nullptr;
    const source_item* target = patched_places_of(item).target[operand];
    if (target) warn_about_patched_jump(*target, expression);
    return target;
}

// The offset onto a patched operand that smc1 gives a memory operand.
int memory_patch_offset(const source_item& item, std::size_t operand) {
    return options.smc1 ? patched_places_of(item).offset[operand] : 0;
}

// The memory operand of a byte or word at an address, and of the byte that
// holds a word's high half: the byte after ("1+"). An instruction keeps a
// patched 16-bit operand high byte first, the 68000's way, with the low
// byte at the patched place: the high byte is the byte before ("-1+"). Only
// a patched pair load keeps its two bytes in the Z80's order.
struct memory_place {
    std::string operand;
    std::string high_byte;
};

// Without turbo the absolute forms hold a 68000 address or a folded
// offset, where a patch of the instruction's own address writes a Z80
// address. A patched instruction therefore keeps the Z80 address as an
// immediate word, the first thing it does, and places it at run time by
// the rule of the a0-relative forms (a Z80 address z is the byte
// a0 + ((z-$7000)&$7FFF), and -$7000 is +$1000 within $8000).
bool keeps_patched_address(const source_item& item) {
    return item.operand_patched && !options.turbo;
}

memory_place memory_place_of(const source_item& item, std::size_t operand,
                             const std::string& expression) {
    const source_item* target = patched_instruction(item, operand, expression);
    const char* prefix = target && !loads_pair_immediate(*target) ? "-1+" : "1+";
    if (keeps_patched_address(item)) {
        const int k = memory_patch_offset(item, operand);
        const std::string address = expression + "+" + std::to_string(k);
        emit("        move.w  #%s,d1\n", spell_immediate(address, 'w').c_str());
        emit("        add.w   #$1000,d1\n");
        emit("        and.w   #$7FFF,d1\n");
        return {"0(a0,d1.w)", std::string(prefix) + "0(a0,d1.w)"};
    }
    const item_text source = operand == first_operand ? item.operand1 : item.operand2;
    const memory_operand address =
        memory_operand_of(evaluate_address(expression, source), memory_patch_offset(item, operand));
    return {spell_memory_operand("", address), spell_memory_operand(prefix, address)};
}

// ld (rr),x and ld (ix+d),x. The address line is written before the source
// is looked at, and stays written when the source has no translation.
bool load_into_indirect(const source_item& item, const operand_info& op1, const operand_info& op2) {
    const int d = op1.reg;
    emit_address_line(item, d);
    if (op2.kind == OPERAND_REG8) {
        const std::string source = byte_source_text(op2.reg, op2.part);
        emit("        move.b  %s,%s(a%d)\n", source.c_str(), spell_expression(op1.text).c_str(), d);
        return true;
    }
    if (op2.kind == OPERAND_VALUE) {
        emit("        move.b  #%s,%s(a%d)\n", spell_immediate(op2.text, 'b').c_str(),
             spell_expression(op1.text).c_str(), d);
        return true;
    }
    return false;
}

// Both registers are 8-bit; the high halves of the pairs are reached through
// d1 or the scratch cell (a1), whose first byte is bits 8-15 of a stored word.
void move_between_byte_registers(const operand_info& op1, const operand_info& op2) {
    const int d = op1.reg;
    const int s = op2.reg;
    const bool to_high = op1.part == PART_HIGH;
    const bool from_high = op2.part == PART_HIGH;
    if (to_high && from_high) {
        emit("        move.w  d%d,d1\n", s);
        emit("        and.w   #$ff00,d1\n");
        emit("        and.w   #$ff,d%d\n", d);
        emit("        or.w    d1,d%d\n", d);
    } else if (to_high) {
        emit("        move.w  d%d,(a1)\n", d);
        emit("        move.b  d%d,(a1)\n", s);
        emit("        move.w  (a1),d%d\n", d);
    } else if (from_high) {
        emit("        move.w  d%d,(a1)\n", s);
        emit("        move.b  (a1),d%d\n", d);
    } else {
        emit("        move.b  d%d,d%d\n", s, d);
    }
}

// Only the operand 0 itself gets the short forms. Where self-modifying code
// patches the operand (and under zkart3dhack, whose program does) the
// low-byte load keeps its immediate; a patched high half is loaded through
// d1 from an immediate byte at the same place.
void load_byte_immediate(const source_item& item, const operand_info& op1,
                         const operand_info& op2) {
    const int d = op1.reg;
    const bool zero = equals_nocase(op2.text, "0");
    if (op1.part == PART_HIGH && item.operand_patched) {
        load_byte_to_reg("#" + spell_immediate(op2.text, 'b'), d, PART_HIGH);
        return;
    }
    if (op1.part != PART_HIGH) {
        if (zero && options.zkart3dhack == HACK_OFF && !item.operand_patched) {
            emit("        clr.b   d%d\n", d);
        } else {
            emit("        move.b  #%s,d%d\n", spell_immediate(op2.text, 'b').c_str(), d);
        }
        return;
    }
    emit("        and.w   #$ff,d%d\n", d);
    // The value moved into bits 8-15, "(value)<<8", wraps as a whole.
    if (!zero) {
        emit("        or.w    #%s,d%d\n", spell_immediate("(" + op2.text + ")<<8", 'w').c_str(), d);
    }
}

// ld r,x.
bool load_into_byte_register(const source_item& item, const operand_info& op1,
                             const operand_info& op2) {
    // The refresh register has no counterpart; the include file makes a
    // random byte instead.
    if (equals_nocase(item.operand2, "r")) {
        emit("        __RAND\n");
        return true;
    }
    switch (op2.kind) {
    case OPERAND_REG8:
        move_between_byte_registers(op1, op2);
        return true;
    case OPERAND_VALUE:
        load_byte_immediate(item, op1, op2);
        return true;
    case OPERAND_MEMORY:
        load_byte_to_reg(memory_place_of(item, second_operand, op2.text).operand, op1.reg, op1.part);
        return true;
    case OPERAND_INDIRECT: {
        emit_address_line(item, op2.reg);
        const std::string source =
            spell_expression(op2.text) + "(a" + std::to_string(op2.reg) + ")";
        load_byte_to_reg(source, op1.reg, op1.part);
        return true;
    }
    default:
        return false;
    }
}

// ld (nn),x. The operand is formed (and any warning about its expression
// written) before the source is looked at.
bool store_into_memory(const source_item& item, const operand_info& op1, const operand_info& op2) {
    const memory_place place = memory_place_of(item, first_operand, op1.text);
    const std::string& mem = place.operand;
    if (op2.kind == OPERAND_REG8) {
        const std::string source = byte_source_text(op2.reg, op2.part);
        emit("        move.b  %s,%s\n", source.c_str(), mem.c_str());
        return true;
    }
    if (op2.kind == OPERAND_REG16) {
        const int s = op2.reg;
        emit("        move.w  d%d,d0\n", s);
        emit("        lsr.w   #8,d0\n");
        emit("        move.b  d%d,%s\n", s, mem.c_str());
        emit("        move.b  d0,%s\n", place.high_byte.c_str());
        return true;
    }
    return false;
}

// Under smc2, ld rr,code+1 points into the instruction at code; the offset
// moves it past the 68000 opcode word onto the patched operand.
int immediate_pair_offset(const source_item& item) {
    return options.smc2 ? patched_places_of(item).offset[second_operand] : 0;
}

// ld rr,x.
bool load_into_pair(const source_item& item, const operand_info& op1, const operand_info& op2) {
    const int d = op1.reg;
    if (op2.kind == OPERAND_VALUE && item.operand_patched && loads_pair_immediate(item)) {
        // The immediate's two bytes in the Z80's order, low byte at label+1
        // (the 68000's label plus 3, as for every patched operand) and high
        // byte at label+2, inside a long immediate; then turned round. The
        // long's top byte is 1, so that no assembler makes it a moveq.
        const std::string value =
            spell_expression(op2.text + "+" + std::to_string(immediate_pair_offset(item)));
        emit("        move.l  #$1000000+(((%s)&$FF)<<16)+((((%s)/256)&$FF)<<8),d0\n",
             value.c_str(), value.c_str());
        emit("        lsr.l   #8,d0\n");
        emit("        rol.w   #8,d0\n");
        emit("        move.w  d0,d%d\n", d);
        return true;
    }
    if (op2.kind == OPERAND_VALUE) {
        // "value+k", k the offset onto a patched operand, wraps as a whole.
        const std::string value = op2.text + "+" + std::to_string(immediate_pair_offset(item));
        // Under fast a value that no path reads goes to the address register alone.
        if (!item.pair_value_dead) {
            emit("        move.w  #%s,d%d\n", spell_immediate(value, 'w', item.operand2).c_str(), d);
        }
        // A later indirect use of the pair relies on the address register
        // following this load, onto the same byte as the pair's value: under
        // smc2 that is the patched operand too.
        if (item.pair_address_state[d] == PAIR_ADDR_FOLLOW) {
            // The offset is there only under smc1 or smc2.
            const memory_operand address =
                memory_operand_of(evaluate_address(op2.text, item.operand2),
                                  patched_places_of(item).offset[second_operand]);
            emit("        lea     %s,a%d\n", spell_memory_operand("", address).c_str(), d);
        }
        return true;
    }
    if (op2.kind == OPERAND_MEMORY) {
        const memory_place place = memory_place_of(item, second_operand, op2.text);
        const std::string& mem = place.operand;
        emit("        move.b  %s,d%d\n", place.high_byte.c_str(), d);
        emit("        asl.w   #8,d%d\n", d);
        emit("        move.b  %s,d%d\n", mem.c_str(), d);
        return true;
    }
    return false;
}

}  // namespace

bool translate_ld(source_item& item, const operand_info& op1, const operand_info& op2) {
    switch (op1.kind) {
    case OPERAND_INDIRECT:
        return load_into_indirect(item, op1, op2);
    case OPERAND_REG8:
        return load_into_byte_register(item, op1, op2);
    case OPERAND_MEMORY:
        return store_into_memory(item, op1, op2);
    case OPERAND_REG16:
        return load_into_pair(item, op1, op2);
    default:
        return false;
    }
}

}  // namespace zedmorph
