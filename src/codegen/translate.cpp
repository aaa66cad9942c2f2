#include "codegen/translate.h"

#include <initializer_list>
#include <string_view>

#include "codegen/families.h"
#include "core/nocase.h"

namespace zedmorph {

namespace {

bool is_one_of(std::string_view mnemonic, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        if (equals_nocase(mnemonic, name)) return true;
    }
    return false;
}

// rlca, rrca, rla and rra are the rotates of A: drop the last letter and make
// the operand "a", so that the rotate family translates them.
void rewrite_accumulator_rotate(source_item& item) {
    if (!is_one_of(item.text, {"rlca", "rrca", "rla", "rra"})) return;
    item.text.pop_back();
    item.operand1.assign(1, 'a');
}

// The fixed chain; its order decides which family sees an item first.
bool translate_chain(source_item& item) {
    rewrite_accumulator_rotate(item);
    const std::string_view m = item.text;

    if (is_one_of(m, {"ei", "di"})) return true;
    if (equals_nocase(m, "halt")) return translate_halt(item);
    if (equals_nocase(m, "scf")) return translate_scf(item);
    if (equals_nocase(m, "ccf")) return translate_ccf(item);
    if (equals_nocase(m, "ex") && translate_ex(item)) return true;
    if (equals_nocase(m, "ret")) return translate_ret(item);
    if (equals_nocase(m, "nop")) return translate_nop(item);
    if (equals_nocase(m, "neg")) return translate_neg(item);
    if (equals_nocase(m, "cpl")) return translate_cpl(item);
    if (is_one_of(m, {"lddr", "ldir"})) return translate_block_move(item);

    const operand_info op1 = classify_operand(item.operand1);
    const operand_info op2 = classify_operand(item.operand2);

    if (equals_nocase(m, "in")) return translate_in(item, op1, op2);
    if (equals_nocase(m, "out")) return translate_out(item, op1, op2);
    if (equals_nocase(m, "push")) return translate_push(item, op1, op2);
    if (equals_nocase(m, "pop")) return translate_pop(item, op1, op2);
    if (equals_nocase(m, "add")) return translate_add(item, op1, op2);
    if (equals_nocase(m, "ld")) return translate_ld(item, op1, op2);
    if (is_one_of(m, {"inc", "dec"})) return translate_inc_dec(item, op1, op2);
    if (is_one_of(m, {"rr", "rl", "rrc", "rlc", "srl", "sla", "sra"})) {
        return translate_rotate(item, op1, op2);
    }
    if (is_one_of(m, {"and", "or", "xor", "sub", "cp"})) return translate_logic(item, op1, op2);
    if (is_one_of(m, {"bit", "set", "res"})) return translate_bit(item, op1, op2);
    if (is_one_of(m, {"jp", "jr", "call"})) return translate_jump(item, op1, op2);
    if (equals_nocase(m, "djnz")) return translate_djnz(item, op1, op2);
    return false;
}

}  // namespace

int translate_instruction(source_item& item) { return translate_chain(item) ? 0 : 1; }

}  // namespace zedmorph
