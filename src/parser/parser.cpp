#include "parser/parser.h"

#include "parser/source_file.h"
#include "symbols/definitions.h"
#include "symbols/macros.h"

namespace zedmorph {

int parse_program(std::FILE* input) {
    init_symbols();
    install_builtin_macros();
    return parse_file(input);
}

}  // namespace zedmorph
