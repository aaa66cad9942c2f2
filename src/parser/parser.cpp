#include "parser/parser.h"

#include "parser/nesting.h"
#include "parser/source_file.h"
#include "symbols/definitions.h"
#include "symbols/macros.h"

namespace zedmorph {

int parse_program(std::FILE* input) {
    line_count = 0;
    nesting = parse_nesting{};
    init_symbols();
    install_builtin_macros();
    return parse_file(input);
}

}  // namespace zedmorph
