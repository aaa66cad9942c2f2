#include "parser/line_reader.h"

#include <cstdio>

#include "core/item_list.h"
#include "core/source_lines.h"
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

// Reads one physical line: it ends at a line feed, a carriage return with
// or without a line feed after it (old Macintosh files end their lines with
// a carriage return alone), or the end of the file. Its text ends at the
// first NUL byte; the bytes after that up to the line end are read and
// dropped. Byte by byte, with no lock taken per byte: one look ahead after a
// carriage return is all the reading needs.
bool read_physical_line(std::FILE* file, std::string& line) {
    line.clear();
    bool read_any = false;
    bool text_ended = false;
    for (;;) {
        const int c = getc_unlocked(file);
        if (c == EOF) return read_any;
        read_any = true;
        if (c == '\n') return true;
        if (c == '\r') {
            const int next = getc_unlocked(file);
            if (next != '\n' && next != EOF) ungetc(next, file);
            return true;
        }
        if (c == '\0') text_ended = true;
        if (!text_ended) line.push_back(static_cast<char>(c));
    }
}

}  // namespace

bool read_source_line(std::FILE* file, std::string& line) {
    if (std::feof(file) || std::ferror(file)) return false;
    if (!read_physical_line(file, line)) return false;
    nesting.source_bytes += line.size() + 1;
    if (nesting.include_depth == 0) nesting.input_file_bytes += line.size() + 1;
    ++current_origin.line;

    source_lines.append(line, current_origin);
    const std::size_t comment = comment_start(line);
    if (comment != std::string::npos) {
        item_append(ITEM_COMMENT, std::string_view(line).substr(comment));
        line.resize(comment);
    }
    ++line_count;
    return true;
}

}  // namespace zedmorph
