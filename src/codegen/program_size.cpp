#include "codegen/program_size.h"

namespace zedmorph {

namespace {

std::uint64_t bytes_at_least = 0;

// The smallest 68000 instruction is one word.
constexpr std::uint64_t statement_bytes = 2;

}  // namespace

void count_statements(std::uint64_t statements) { bytes_at_least += statements * statement_bytes; }

void count_data_bytes(std::uint64_t bytes) { bytes_at_least += bytes; }

// The writer puts one value on a line, after the blanks that separate it
// from the directive.
std::uint64_t data_value_bytes(std::string_view value) {
    const std::size_t start = value.find_first_not_of(" \t");
    const std::string_view operand = start == std::string_view::npos ? "" : value.substr(start);
    if (operand.size() >= 2 && operand.front() == '"' && operand.back() == '"') {
        return operand.size() - 2;
    }
    return 1;
}

std::uint64_t program_bytes_at_least() { return bytes_at_least; }

void reset_program_size() { bytes_at_least = 0; }

}  // namespace zedmorph
