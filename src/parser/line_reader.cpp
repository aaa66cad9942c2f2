#include "parser/line_reader.h"

#include <cstring>

#include "core/item_list.h"
#include "parser/nesting.h"
#include "parser/parser.h"

namespace zedmorph {

namespace {

// The first ";" with an even number of double quotes before it; single
// quotes do not count.
std::size_t comment_start(const std::string& line) {
    bool quoted = false;
    for (std::size_t p = 0; p < line.size(); ++p) {
        if (line[p] == '"') quoted = !quoted;
        else if (line[p] == ';' && !quoted) return p;
    }
    return std::string::npos;
}

}  // namespace

bool read_source_line(std::FILE* file, std::string& line) {
    if (std::feof(file) || std::ferror(file)) return false;
    char piece[max_line_piece + 1];
    if (!std::fgets(piece, sizeof piece, file)) return false;
    // The text ends at the first NUL byte, and at the first line end.
    const std::size_t length = std::strcspn(piece, "\r\n");
    line.assign(piece, length);
    nesting.source_bytes += length + 1;
    if (nesting.include_depth == 0) nesting.input_file_bytes += length + 1;

    item_append(ITEM_LINE, line);
    const std::size_t comment = comment_start(line);
    if (comment != std::string::npos) {
        item_append(ITEM_COMMENT, std::string_view(line).substr(comment));
        line.resize(comment);
    }
    ++line_count;
    return true;
}

}  // namespace zedmorph
