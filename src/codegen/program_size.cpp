#include "codegen/program_size.h"

#include <array>

namespace zedmorph {

namespace {

std::uint64_t bytes_at_least = 0;

// Lines that take no room in the program, or whose room is counted apart.
constexpr std::array<std::string_view, 7> layout_words = {
    "__LABEL", "EVEN", "INCLUDE", "END", "SECTION", "equ", "EQU",
};

// A data line "dc.b    value", "dc.b    \"text\"" or "__DW    value": its
// bytes. The writer never puts two values on one line.
std::uint64_t data_bytes(std::string_view word, std::string_view operand) {
    if (word == "__DW") return 2;
    if (operand.size() >= 2 && operand.front() == '"' && operand.back() == '"') {
        return operand.size() - 2;
    }
    return 1;
}

std::uint64_t line_bytes(std::string_view line) {
    // Labels and equates stand in the first column, comments begin with "*".
    if (line.empty() || (line[0] != ' ' && line[0] != '\t')) return 0;
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] == ';') return 0;
    const std::size_t end = line.find_first_of(" \t", start);
    const std::string_view word = line.substr(start, end - start);
    for (std::string_view layout : layout_words) {
        if (word == layout) return 0;
    }
    if (word == "dc.b" || word == "__DW") {
        const std::size_t operand = line.find_first_not_of(" \t", end);
        return data_bytes(word, operand == std::string_view::npos ? "" : line.substr(operand));
    }
    return 2;
}

}  // namespace

void count_program_bytes(std::string_view lines) {
    while (!lines.empty()) {
        const std::size_t newline = lines.find('\n');
        bytes_at_least += line_bytes(lines.substr(0, newline));
        if (newline == std::string_view::npos) break;
        lines.remove_prefix(newline + 1);
    }
}

std::uint64_t program_bytes_at_least() { return bytes_at_least; }

void reset_program_size() { bytes_at_least = 0; }

}  // namespace zedmorph
