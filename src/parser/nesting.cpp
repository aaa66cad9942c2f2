/*
 * Each allowance is a fixed base plus a per-byte multiple of the source read so far, so it grows
 * as reading goes on.
 */
#include "parser/nesting.h"

#include <algorithm>

namespace zedmorph {

std::size_t expansion_allowance() {
    const std::size_t total =
        base_expansion_allowance + expansion_allowance_per_source_byte * nesting.source_bytes;
    // Once the counter has passed the total, the result is 0 instead of wrapping. With 1000 source
    // bytes, the total is 262144 + 256000 = 518144.
    return total > nesting.expansion_bytes ? total - nesting.expansion_bytes : 0;
}

bool statements_allowed(std::size_t count) {
    const std::size_t total =
        base_statement_allowance + statement_allowance_per_source_byte * nesting.source_bytes;
    // The count is only checked here; the caller adds it to expansion_statements.
    return nesting.expansion_statements + count <= total;
}

std::size_t condition_step_allowance() {
    const std::size_t total =
        base_condition_steps + condition_steps_per_source_byte * nesting.source_bytes;
    return total > nesting.condition_steps ? total - nesting.condition_steps : 0;
}

bool include_allowed(std::FILE* file, std::size_t bytes) {
    const std::optional<file_identity> identity = identity_of(file);
    // A file without an identity is never taken as read before, and it is not recorded.
    const bool read_before =
        identity && std::find(nesting.files_read.begin(), nesting.files_read.end(), *identity) !=
                        nesting.files_read.end();
    if (!read_before) {
        if (identity) nesting.files_read.push_back(*identity);
        nesting.first_read_bytes += bytes;
        return true;
    }
    const std::size_t total =
        base_include_allowance +
        include_allowance_per_input_byte * (nesting.input_file_bytes + nesting.first_read_bytes);
    // A refused reading is not added to include_bytes.
    if (nesting.include_bytes + bytes > total) return false;
    nesting.include_bytes += bytes;
    return true;
}

}  // namespace zedmorph
