#include "parser/parser.h"

#include "parser/name_case.h"
#include "parser/source_file.h"
#include "symbols/definitions.h"
#include "symbols/macros.h"

namespace zedmorph {

int parse_program(std::FILE* input, std::string_view name) {
    init_symbols();
    install_builtin_macros();
    const int lines = parse_file(input, name);
    check_name_case();
    return lines;
}

}  // namespace zedmorph
