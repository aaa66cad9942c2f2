// rst: a call of one of the eight restart addresses in the calculator's
// ROM. The include file's __RST gets the address as written and does what
// the ROM routine there does, returning as a call would (under exs too).
#include "codegen/families.h"
#include "codegen/gas_dialect.h"
#include "core/output.h"

namespace zedmorph {

bool translate_rst(source_item& item) {
    if (item.operand1.empty()) return false;
    emit("        __RST   %s\n", spell_expression(item.operand1).c_str());
    return true;
}

}  // namespace zedmorph
