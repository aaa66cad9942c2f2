#include "parser/nesting.h"

namespace zedmorph {

std::size_t expansion_allowance() {
    const std::size_t total =
        base_expansion_allowance + expansion_allowance_per_source_byte * nesting.source_bytes;
    return total > nesting.expansion_bytes ? total - nesting.expansion_bytes : 0;
}

}  // namespace zedmorph
