/*
 * Keeps only the first org value seen, with its blanks removed, as the program's origin text.
 */
#include "core/program_placement.h"

#include "core/blanks.h"

namespace zedmorph {

void note_program_origin(std::string_view value) {
    if (!program_origin_text.empty()) return;
    std::string text(value);
    remove_blanks(text);
    program_origin_text = text;
}

}  // namespace zedmorph
