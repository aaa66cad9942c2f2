#include "parser/parser.h"

#include "core/output.h"
#include "core/source_origin.h"
#include "parser/file_reading.h"
#include "parser/name_case.h"
#include "parser/nesting.h"
#include "parser/source_file.h"
#include "symbols/definitions.h"
#include "symbols/macros.h"

namespace zedmorph {

int parse_program(std::FILE* input, std::string_view name) {
    line_count = 0;
    nesting = parse_nesting{};
    current_file = nullptr;
    reset_source_origins();
    reset_warning_counts();
    init_symbols();
    install_builtin_macros();
    const int lines = parse_file(input, name);
    check_name_case();
    return lines;
}

}  // namespace zedmorph
