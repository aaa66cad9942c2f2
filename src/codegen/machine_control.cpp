// The families that need no operand classification: halt, the de/hl
// exchange, nop and the block moves.
#include "codegen/families.h"
#include "codegen/fast_forms.h"
#include "codegen/gas_dialect.h"
#include "core/nocase.h"
#include "core/options.h"
#include "core/output.h"

namespace zedmorph {

// The support library's entry 0001 waits as the Z80 halt does.
bool translate_halt(source_item&) {
    if (options.turbo) {
        emit("        jsr     ti85lib3%s0001\n", dialect().library_joint);
    } else {
        emit("        jsr     ti85lib2%s0001\n", dialect().library_joint);
    }
    return true;
}

// Only ex de,hl has a 68000 counterpart on the register convention; every
// other exchange is left to the caller's warning.
bool translate_ex(source_item& item) {
    if (!equals_nocase(item.operand1, "de") || !equals_nocase(item.operand2, "hl")) return false;
    emit("        exg     d3,d4\n");
    exchange_pointer_addresses(item);
    return true;
}

bool translate_nop(source_item&) {
    emit("        nop\n");
    return true;
}

// The include file's macros do the whole block move on d2, d3 and d4; the
// operands, if any were written, mean nothing to them.
bool translate_block_move(mnemonic_id m) {
    if (m == MNEMONIC_LDDR) {
        emit("        __LDDR\n");
    } else {
        emit("        __LDIR\n");
    }
    return true;
}

}  // namespace zedmorph
