#include "codegen/gas_dialect.h"

#include "codegen/gas_expression.h"
#include "core/nocase.h"

namespace zedmorph {

namespace {

struct spelling {
    std::string_view ours;
    std::string_view gas;
};

// Whole lines. In MRI mode an include name in quotes is looked for with its
// quotes; the move to CCR is a word operation on the 68000 (the low byte of
// the flag word, at 1(a0), becomes the condition codes); gas names the
// uninitialised section .bss; the branch to the title screen may be longer
// than a short branch reaches.
constexpr spelling line_spellings[] = {
    {"        INCLUDE \"sim_ti85.h\"", "        INCLUDE sim_ti85.h"},
    {"        INCLUDE \"sim-ti85.h\"", "        INCLUDE sim-ti85.h"},
    {"        move.b  (a0),ccr", "        move.w  (a0),ccr"},
    {"        SECTION bss,BSS", "        SECTION .bss"},
    {"        bra.s   RA_title_screen", "        bra     RA_title_screen"},
};

// Parts of names: "@" is not a name character in gas (a line without one
// is not searched for them).
constexpr spelling name_spellings[] = {
    {"ti85lib2@", "ti85lib2_"},
    {"ti85lib3@", "ti85lib3_"},
};

// Execution starts at the first instruction (a shell program's title
// string comes before it); a program without instructions returns at once.
// The include file's __END lays out the Z80 memory after the program.
constexpr std::string_view entry_line = "__entry:\n";
constexpr std::string_view empty_program_entry = "__entry:\n        rts\n";
constexpr std::string_view program_end_line = "program_end:";
constexpr std::string_view memory_end_line = "\n        __END";

// gas pads every macro call, like an instruction, to an even address, which
// would move data that follows an odd number of bytes: labels and words are
// written out instead of calling __LABEL and __DW. The Z80 value of a label
// is its distance from the program's start at Z80 $9000 (the include file's
// __z80base); the equate comes first, so that gas still moves the label onto
// an instruction it stands before.
constexpr std::string_view label_lines = "%s      EQU     RA_%s-__z80base\nRA_%s:";
constexpr std::string_view word_data = "        dc.b    ((%s)&$FF),(((%s)>>8)&$FF)";

// Values the Z80 wraps: a byte or word operand keeps its low 8 or 16 bits,
// as the Z80 assemblers store them.
constexpr std::string_view byte_mask = "((%s)&$FF)";
constexpr std::string_view word_mask = "((%s)&$FFFF)";

// Under turbo a0 stands for Z80 address $10000; the displacement must stay
// within -32768..32767, so the address is folded into $8000-$FFFF first
// (Z80 addresses below $8000, the ROM, are not modelled).
constexpr std::string_view turbo_suffix = "-$10000(a0)";
constexpr std::string_view turbo_window = "((%s)&$7FFF)-$8000(a0)";

// Strings: MRI mode reads single-quoted strings literally, with a quote
// doubled; an empty string would still assemble one byte, so it is left out.
constexpr std::string_view string_data = "        dc.b    '%s'";

bool entry_marked = false;

void replace_all(std::string& line, std::string_view from, std::string_view to) {
    for (std::size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size())) {
        line.replace(at, from.size(), to);
    }
}

// format with every %s replaced by text.
std::string fill(std::string_view format, std::string_view text) {
    std::string out(format);
    replace_all(out, "%s", text);
    return out;
}

std::string masked(const std::string& expr, std::string_view mask, long long low, long long high) {
    if (is_plain_number_within(expr, low, high) || !is_computed_by_assembler(expr)) return expr;
    return fill(mask, expr);
}

std::string gas_string(std::string_view text) {
    if (text.empty()) return "";
    std::string quoted;
    for (char c : text) {
        quoted.push_back(c);
        if (c == '\'') quoted.push_back('\'');
    }
    return fill(string_data, quoted);
}

// The size of an instruction's operation: 'b', 'w', 'l' or 0.
char operation_size(std::string_view mnemonic) {
    const std::size_t dot = mnemonic.rfind('.');
    if (dot == std::string_view::npos || dot + 2 != mnemonic.size()) return 0;
    return fold_case(mnemonic[dot + 1]);
}

std::string gas_operand(std::string_view operand, char size) {
    if (!operand.empty() && operand[0] == '#') {
        const std::string value = gas_expression(operand.substr(1));
        if (size == 'b') return "#" + masked(value, byte_mask, -128, 255);
        if (size == 'w') return "#" + masked(value, word_mask, -32768, 65535);
        return "#" + value;
    }
    if (operand.size() > turbo_suffix.size() && operand.ends_with(turbo_suffix)) {
        const std::string address = gas_expression(operand.substr(0, operand.size() - turbo_suffix.size()));
        if (is_computed_by_assembler(address)) return fill(turbo_window, address);
    }
    return gas_expression(operand);
}

// Operands are separated by commas outside parentheses and quotes.
std::string gas_operands(std::string_view field, char size) {
    std::string out;
    int depth = 0;
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= field.size(); ++i) {
        const char c = i < field.size() ? field[i] : ',';
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            // A character constant: its quotes enclose one character.
            if (i + 2 < field.size() && field[i + 2] == c) {
                i += 2;
            } else {
                quote = c;
            }
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == ',' && depth == 0) {
            if (start > 0) out.push_back(',');
            out += gas_operand(field.substr(start, i - start), size);
            start = i + 1;
        }
    }
    return out;
}

// Lines in column 1: labels, equates, the turbo buffer.
std::string gas_column_one(const std::string& line) {
    const std::size_t equ = line.find(" equ ");
    if (equ == std::string::npos) return line;
    std::size_t value = line.find_first_not_of(' ', equ + 5);
    if (value == std::string::npos) return line;
    return line.substr(0, value) + gas_expression(std::string_view(line).substr(value));
}

// Mnemonics that mark no instruction: execution does not start at them.
bool is_data_or_directive(std::string_view mnemonic) {
    return mnemonic.empty() || mnemonic[0] == ';' || equals_nocase(mnemonic, "dc.b") ||
           equals_nocase(mnemonic, "__DW") || equals_nocase(mnemonic, "__LABEL") ||
           equals_nocase(mnemonic, "EVEN") || equals_nocase(mnemonic, "END");
}

std::string gas_statement(const std::string& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return line;
    const std::size_t blank = line.find(' ', start);
    const std::string_view mnemonic = std::string_view(line).substr(start, blank - start);
    std::string_view field;
    if (blank != std::string::npos) {
        const std::size_t operands = line.find_first_not_of(' ', blank);
        if (operands != std::string::npos) field = std::string_view(line).substr(operands);
    }
    if (equals_nocase(mnemonic, "dc.b") && field.size() >= 2 && field.front() == '"' && field.back() == '"') {
        return gas_string(field.substr(1, field.size() - 2));
    }
    if (mnemonic == "__LABEL") return fill(label_lines, field);
    if (mnemonic == "__DW") {
        const std::string value = gas_expression(field);
        if (is_computed_by_assembler(value)) return fill(word_data, value);
    }
    std::string out = line.substr(0, line.size() - field.size());
    if (equals_nocase(mnemonic, "dc.b")) {
        out += masked(gas_expression(field), byte_mask, -128, 255);
    } else if (mnemonic[0] == ';') {
        out += field;
    } else {
        out += gas_operands(field, operation_size(mnemonic));
    }
    if (!entry_marked && !is_data_or_directive(mnemonic)) {
        entry_marked = true;
        out.insert(0, entry_line);
    }
    return out;
}

std::string gas_line(std::string line) {
    if (line.empty() || line[0] == '*') return line;
    if (line.find('@') != std::string::npos) {
        for (const spelling& name : name_spellings) replace_all(line, name.ours, name.gas);
    }
    for (const spelling& whole : line_spellings) {
        if (line == whole.ours) return std::string(whole.gas);
    }
    if (line == program_end_line) {
        std::string out(entry_marked ? "" : empty_program_entry);
        entry_marked = true;
        return out + line + std::string(memory_end_line);
    }
    if (line[0] != ' ') return gas_column_one(line);
    return gas_statement(line);
}

}  // namespace

void start_gas_dialect() { entry_marked = false; }

void rewrite_for_gas(std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = gas_line(text.substr(start, end - start));
        // A line that the rewrite empties is left out; an empty line stays.
        if (end == start || !line.empty()) {
            out += line;
            if (end < text.size()) out.push_back('\n');
        }
        start = end + 1;
    }
    text = std::move(out);
}

}  // namespace zedmorph
