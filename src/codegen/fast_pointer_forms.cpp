// The faster forms for pairs used as pointers.
#include "analysis/kept_pointers.h"
#include "codegen/fast_forms.h"
#include "core/options.h"
#include "core/output.h"

namespace zedmorph {

// ex de,hl: where pair tracking follows either pair as a pointer, the
// address registers change places with the pairs, so that a use after the
// exchange needs no __ADDR. 6 clock periods more than the exchange alone.
void exchange_pointer_addresses(const source_item& item) {
    if (!options.fast) return;
    if (item.pair_address_state[3] == PAIR_ADDR_UNKNOWN &&
        item.pair_address_state[4] == PAIR_ADDR_UNKNOWN) {
        return;
    }
    emit("        exg     a3,a4\n");
}

}  // namespace zedmorph
