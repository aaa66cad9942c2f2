#include "parser/line_reader.h"

#include <cstring>

#include "core/item_list.h"
#include "core/source_origin.h"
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

// Reads one physical line in chunks. Its text ends at the first NUL byte,
// carriage return or line feed; the bytes after that up to the line feed are
// read and dropped. A NUL in the text hides where fgets stopped, so the
// chunk's last byte tells it: fgets puts its terminator there only when it
// filled the chunk, and a chunk it did not fill ends the line (at a line
// feed or the end of the file).
bool read_physical_line(std::FILE* file, std::string& line) {
    line.clear();
    char chunk[1024];
    constexpr std::size_t last = sizeof chunk - 1;
    bool read_any = false;
    bool text_ended = false;
    for (;;) {
        chunk[last] = '\n';
        if (!std::fgets(chunk, sizeof chunk, file)) return read_any;
        read_any = true;
        const std::size_t length = std::strcspn(chunk, "\r\n");
        if (!text_ended) line.append(chunk, length);
        if (chunk[last] != '\0' || chunk[last - 1] == '\n') return true;
        if (length < last) text_ended = true;
    }
}

}  // namespace

bool read_source_line(std::FILE* file, std::string& line) {
    if (std::feof(file) || std::ferror(file)) return false;
    if (!read_physical_line(file, line)) return false;
    nesting.source_bytes += line.size() + 1;
    if (nesting.include_depth == 0) nesting.input_file_bytes += line.size() + 1;
    ++current_origin.line;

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
