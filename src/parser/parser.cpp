/*
 * The tables are filled before reading. The transfer-target and case checks come after the whole
 * source is read, so names defined later are found.
 */
#include "parser/parser.h"

#include "core/regular_file.h"
#include "parser/name_case.h"
#include "parser/nesting.h"
#include "parser/source_file.h"
#include "parser/transfer_targets.h"
#include "symbols/definitions.h"
#include "symbols/macros.h"

namespace zedmorph {

int parse_program(std::FILE* input, std::string_view name) {
    init_symbols();
    install_builtin_macros();
    // An include of the input file itself reads it again.
    if (const std::optional<file_identity> identity = identity_of(input)) {
        // An include of the input file then counts as a repeated reading.
        nesting.files_read.push_back(*identity);
    }
    const int lines = parse_file(input, name);
    intern_transfer_targets();
    check_name_case();
    return lines;
}

}  // namespace zedmorph
