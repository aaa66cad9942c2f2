/*
 * Rewrites a TI-85 program source, following its includes, into text that pasmo assembles. Each
 * physical line is split into labels, equates, directives and backslash-separated statements,
 * macros are expanded, and every piece is appended to the rewriter's output. Every ORG is written
 * relative to a marker, which run replaces at the end with 0 for a program that mentions
 * PROGRAM_ADDR and with program_origin otherwise. run then adds EQU lines for system calls the
 * source left undefined and a load-offset symbol for shell programs, and renames labels that clash
 * with instruction names. rewrite_for_pasmo returns the text only when no error was recorded.
 */
#include "ti85_dialect.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "system_calls.h"

namespace cosim {
namespace {

// Bounds on nested includes and nested macro expansions; going past either sets error and stops
// reading.
constexpr int max_include_depth = 16;
constexpr int max_expansion_depth = 64;
// Bytes 240 to 255 in a marked macro body stand for parameters 0 to 15, which is why define marks
// at most 16.
constexpr unsigned char parameter_marker = 240;

// '\0' counts as blank, so copy_word also stops at an embedded NUL.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\0'; }

std::string lower(std::string text)
{
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::size_t skip_blanks(const std::string& text, std::size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    return at;
}

// A word ends at a blank or comma outside parentheses; blanks inside
// parentheses are dropped, so ROM_CALL( X ) reads as ROM_CALL(X).
std::size_t copy_word(const std::string& text, std::size_t at, std::string& word)
{
    // Returns the index where the word stopped. For example, "ROM_CALL( X ), y" gives
    // "ROM_CALL(X)" and stops at the comma.
    word.clear();
    int depth = 0;
    for (; at < text.size(); ++at) {
        char c = text[at];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (depth == 0 && (is_blank(c) || c == ',')) break;
        if (c != ' ' && c != '\t') word += c;
    }
    return at;
}

std::string trim(const std::string& text)
{
    auto first = skip_blanks(text, 0);
    auto last = text.find_last_not_of(" \t");
    // When first is in range some non-blank exists, so last is valid; an empty or all-blank text
    // gives empty.
    return first >= text.size() ? std::string{} : text.substr(first, last - first + 1);
}

// The text of argument `index` of a use NAME(a,b,...): empty when missing.
std::string macro_argument(const std::string& word, std::size_t index)
{
    // Walks commas from the opening parenthesis, skipping commas inside double quotes. For
    // F(a,"x,y",b), index 1 gives "x,y" with its quotes and index 2 gives b. An index past the
    // last argument gives empty, and so does a word with no parenthesis.
    auto at = word.find('(');
    if (at == std::string::npos) return {};
    for (std::size_t n = 0;; ++n) {
        std::size_t end = at + 1;
        bool quoted = false;
        while (end < word.size() && (quoted || (word[end] != ',' && word[end] != ')'))) {
            if (word[end] == '"') quoted = !quoted;
            ++end;
        }
        if (n == index) return word.substr(at + 1, end - at - 1);
        if (end >= word.size()) return {};
        at = end;
    }
}

// The programs' assembler read a quote that begins a term, followed by one
// character and no closing quote ('X in `.db 'X,'T'`), as that character;
// pasmo wants it closed. The quote of af' follows a name and stays.
std::string close_character_constants(const std::string& text)
{
    std::string result;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') quoted = !quoted;
        if (quoted || c != '\'') {
            result += c;
            continue;
        }
        // An already closed constant such as 'X' is copied whole.
        if (i + 2 < text.size() && text[i + 2] == '\'') {
            result += text.substr(i, 3);
            i += 2;
            continue;
        }
        char before = i > 0 ? text[i - 1] : ' ';
        bool after_name = std::isalnum(static_cast<unsigned char>(before)) || before == '_' || before == ')';
        // For example, in `.db 'X,'T'` the 'X becomes 'X' and the closed 'T' is kept. In `ex
        // af,af'` the quote follows f and is left as it is.
        if (!after_name && i + 1 < text.size() && !is_blank(text[i + 1]) && text[i + 1] != '\'') {
            result += std::string("'") + text[i + 1] + "'";
            ++i;
            continue;
        }
        result += c;
    }
    return result;
}

// Labels that the programs' assembler allowed but pasmo reads as an
// instruction (`sub:` called as `call sub`).
bool is_instruction_name(const std::string& name)
{
    static const std::set<std::string> names{
        "adc", "add", "and", "bit", "call", "ccf", "cp", "cpd", "cpdr", "cpi", "cpir", "cpl", "daa", "dec",
        "di", "djnz", "ei", "ex", "exx", "halt", "im", "in", "inc", "ind", "indr", "ini", "inir", "jp", "jr",
        "ld", "ldd", "lddr", "ldi", "ldir", "neg", "nop", "or", "otdr", "otir", "out", "outd", "outi", "pop",
        "push", "res", "ret", "reti", "retn", "rl", "rla", "rlc", "rlca", "rld", "rr", "rra", "rrc", "rrca",
        "rrd", "rst", "sbc", "scf", "set", "sla", "sll", "sra", "srl", "sub", "xor"};
    return names.contains(lower(name));
}

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// `text` with every whole word `name` (outside quotes) as `renamed`.
std::string rename_word(const std::string& text, const std::string& name, const std::string& renamed)
{
    std::string result;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '"') quoted = !quoted;
        // A match must start the text or follow a non-name character, and must end the text or
        // precede one, so renaming sub leaves subtract and sub_x alone.
        bool starts = !quoted && text.compare(i, name.size(), name) == 0 && (i == 0 || !is_name_char(text[i - 1])) &&
                      (i + name.size() >= text.size() || !is_name_char(text[i + name.size()]));
        if (starts) {
            result += renamed;
            i += name.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

// Each line of the rewritten program with the label renamed, except in an
// instruction's own mnemonic.
std::string rename_label(const std::string& program, const std::string& name, const std::string& renamed)
{
    std::istringstream lines(program);
    std::string line;
    std::string result;
    while (std::getline(lines, line)) {
        // Instruction lines are emitted as a tab, the mnemonic, then operands. Keeping everything
        // up to the first blank after the tab means a label named like an instruction is renamed
        // in the operands but never in the mnemonic. Label and EQU lines start in column 0 and are
        // renamed whole.
        if (!line.empty() && line[0] == '\t') {
            auto operands = line.find_first_of(" \t", 1);
            if (operands == std::string::npos) operands = line.size();
            line = line.substr(0, operands) + rename_word(line.substr(operands), name, renamed);
        } else {
            line = rename_word(line, name, renamed);
        }
        result += line + '\n';
    }
    return result;
}

std::string hex_word(unsigned value)
{
    std::ostringstream out;
    // For example, 36864 gives $9000.
    out << '$' << std::hex << std::uppercase << value;
    return out.str();
}

class rewriter {
public:
    std::string run(const std::string& path)
    {
        // The marker is replaced only after the whole source has been read, because only then is
        // it known whether PROGRAM_ADDR appears.
        emit("\tORG " + std::string(base_marker));
        read_file(path, 0);
        // A source with no instruction still gets the start label, placed after everything it
        // emitted.
        if (!start_placed) place_start();
        for (const auto& call : system_calls())
            if (!call.name.empty() && !defined.contains(std::string(call.name)))
                emit(std::string(call.name) + "\tEQU " + hex_word(call.address));
        // The converter's rule: a program that reads PROGRAM_ADDR keeps the
        // label values of its own origin.
        const std::string base = shell_program ? "0" : hex_word(program_origin);
        for (auto at = out.find(base_marker); at != std::string::npos; at = out.find(base_marker, at))
            out.replace(at, std::string_view(base_marker).size(), base);
        // The load symbol holds how far program_origin lies above the first ORG value.
        if (shell_program) emit(std::string(load_symbol) + "\tEQU " + hex_word(program_origin) + "-(" + origin + ")");
        for (const auto& name : defined)
            if (is_instruction_name(name)) out = rename_label(out, name, name + "_label_");
        return out;
    }
    std::string error;

private:
    static constexpr std::string_view base_marker = "cosim__base_marker";
    std::string out;
    bool shell_program = false;
    std::string origin = "0";  // the first org value
    // Key: macro name. Value: the parameter count and the body with each parameter replaced by a
    // marker byte.
    std::map<std::string, std::pair<std::size_t, std::string>> macros;  // name: (count, marked body)
    // Every label and equate name the source defines. It is used to skip system-call EQUs the
    // source already defines and to find labels that need renaming.
    std::set<std::string> defined;
    bool start_placed = false;
    // Only the first org sets origin.
    bool origin_seen = false;
    int expansion_depth = 0;

    void emit(const std::string& line) { out += line + '\n'; }

    void place_start()
    {
        emit(std::string(start_label) + ":");
        start_placed = true;
    }

    void read_file(const std::string& path, int depth)
    {
        std::ifstream in(path);
        // The open is checked before the depth, so a missing file reports "cannot open" even when
        // nested too deep. The first error also ends every enclosing file's read loop.
        if (!in) {
            error = "cannot open " + path;
            return;
        }
        if (depth > max_include_depth) {
            error = "include files nest too deep at " + path;
            return;
        }
        auto folder = std::filesystem::path(path).parent_path();
        std::string line;
        while (error.empty() && std::getline(in, line)) read_line(line, folder, depth);
    }

    void read_line(std::string line, const std::filesystem::path& folder, int depth)
    {
        // Cutting at a CR makes DOS line ends read the same.
        if (auto cr = line.find_first_of("\r\n"); cr != std::string::npos) line.resize(cr);
        bool quoted = false;
        // A ';' outside double quotes starts a comment.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') quoted = !quoted;
            if (line[i] == ';' && !quoted) {
                line.resize(i);
                break;
            }
        }
        // A line that starts with a blank holds no label.
        if (line.empty() || line[0] == ' ' || line[0] == '\t') return statements(line, folder, depth);
        if (line[0] == '#' || line[0] == '.') return directive(line.substr(1), folder, depth);

        std::string word;
        auto stop = copy_word(line, 0, word);
        // A colon followed by a non-blank splits label and statement, so `loop:ld a,1` gives label
        // loop and `ld a,1`.
        if (auto colon = line.find(':', 1); colon != std::string::npos && colon + 1 < line.size() && !is_blank(line[colon + 1])) {
            label(line.substr(0, colon));
            return statements(line.substr(colon + 1), folder, depth);
        }
        auto rest = skip_blanks(line, stop);
        if (rest < line.size() && line[rest] == '=') return equate(word, line.substr(rest + 1));
        // `kp :` is the label kp.
        if (rest < line.size() && line[rest] == ':' && !word.empty() && word.back() != ':') {
            label(word);
            return statements(line.substr(rest + 1), folder, depth);
        }
        // Otherwise the first word is a label whether or not it ends in ':'; label strips one
        // trailing colon, so `loop: ld a,1` works too.
        label(word);
        statements(line.substr(rest), folder, depth);
    }

    void label(std::string name)
    {
        if (!name.empty() && name.back() == ':') name.pop_back();
        defined.insert(name);
        emit(name + ":");
    }

    void equate(const std::string& name, std::string value)
    {
        value = trim(value);
        // An empty value defines nothing.
        if (value.empty()) return;
        if (value[0] == '*') value[0] = '$';  // the location counter
        defined.insert(name);
        emit(name + "\tEQU " + value);
    }

    void statements(const std::string& text, const std::filesystem::path& folder, int depth)
    {
        std::size_t from = 0;
        for (;;) {
            auto slash = text.find('\\', from);
            // With no backslash, slash is npos and substr clamps the length, so the whole rest
            // becomes one statement.
            statement(text.substr(from, slash - from), folder, depth);
            if (slash == std::string::npos) return;
            from = slash + 1;
        }
    }

    void statement(const std::string& text, const std::filesystem::path& folder, int depth)
    {
        auto at = skip_blanks(text, 0);
        if (at >= text.size()) return;
        if (text[at] == '#' || text[at] == '.') return directive(text.substr(at + 1), folder, depth);
        std::string word;
        copy_word(text, at, word);
        std::string name = word.substr(0, word.find('('));
        // Built-in macros are tried before user macros, and define refuses their names, so a
        // source cannot replace them.
        if (builtin_macro(name, word)) return;
        if (auto found = macros.find(name); found != macros.end()) {
            if (++expansion_depth > max_expansion_depth) {
                error = "macro " + name + " expands too deep";
                return;
            }
            // The expansion is read as statements, so a body may hold several backslash-separated
            // statements and further macro uses; the depth is restored afterwards.
            statements(expand(found->second.second, word), folder, depth);
            --expansion_depth;
            return;
        }
        instruction(text.substr(at));
    }

    static bool is_name_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    static bool mentions_load_address(const std::string& text)
    {
        const std::string name = "PROGRAM_ADDR";
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            // Whole-word match only, so PROGRAM_ADDRESS does not count.
            bool starts = at == 0 || !is_name_character(text[at - 1]);
            bool ends = at + name.size() >= text.size() || !is_name_character(text[at + name.size()]);
            if (starts && ends) return true;
        }
        return false;
    }

    void instruction(const std::string& text)
    {
        // One mention in any instruction makes the whole program a shell program.
        if (mentions_load_address(text)) shell_program = true;
        if (!start_placed) place_start();
        emit("\t" + close_character_constants(without_accumulator_operand(text)));
    }

    // `sub a,8` names the accumulator that pasmo leaves implied for the
    // one-operand logic and subtract forms.
    static std::string without_accumulator_operand(const std::string& text)
    {
        std::string mnemonic;
        auto stop = copy_word(text, 0, mnemonic);
        static const std::set<std::string> implied{"sub", "and", "or", "xor", "cp"};
        if (!implied.contains(lower(mnemonic))) return text;
        auto operand = skip_blanks(text, stop);
        auto comma = text.find(',', operand);
        // For example, `sub a,8` becomes `sub 8`. `sub 8` and `and a` are unchanged, because they
        // have no comma or their first operand is not a.
        if (comma == std::string::npos || lower(trim(text.substr(operand, comma - operand))) != "a") return text;
        return mnemonic + " " + text.substr(comma + 1);
    }

    bool builtin_macro(const std::string& name, const std::string& word)
    {
        const std::string target = macro_argument(word, 0);
        if (name == "ROM_CALL") {
            const system_call* call = find_system_call(target);
            // A call with a ROM index becomes a call to the ROM_CALL entry followed by the index
            // byte. Otherwise the target is called directly, resolved by the system-call EQU lines
            // or by the source.
            if (call && call->rom_call_index >= 0) {
                instruction("call " + hex_word(rom_call_entry));
                emit("\tDB " + hex_word(static_cast<unsigned>(call->rom_call_index)));
            } else {
                instruction("call " + target);
            }
            return true;
        }
        if (name.starts_with("ROM_CALL_")) {
            std::string condition = lower(name.substr(9));
            // Any other suffix is not built in and falls through to user macros and instructions.
            if (condition != "z" && condition != "nz" && condition != "c" && condition != "nc") return false;
            instruction("call " + condition + "," + target);
            return true;
        }
        if (const shell_entry* entry = find_shell_macro(name)) {
            // For example, JUMP_NZ(x) gives a call to its entry followed by `DW x`.
            instruction("call " + hex_word(entry->address));
            emit("\tDW " + target);
            return true;
        }
        return false;
    }

    std::string expand(const std::string& body, const std::string& word)
    {
        std::string result;
        for (unsigned char c : body)
            result += c >= parameter_marker ? macro_argument(word, c - parameter_marker) : std::string(1, static_cast<char>(c));
        return result;
    }

    // Parameters match anywhere in the body, in any case, as the converter
    // matches them.
    void define(const std::string& text)
    {
        auto at = skip_blanks(text, 0);
        if (at >= text.size()) return;
        std::string word;
        auto stop = copy_word(text, at, word);
        std::string body = text.substr(std::min(skip_blanks(text, stop), text.size()));
        auto open = word.find('(');
        std::string name = word.substr(0, open);
        // The first definition of a name wins; later ones and built-in names are ignored.
        if (macros.contains(name) || name == "ROM_CALL" || name.starts_with("ROM_CALL_") || find_shell_macro(name)) return;
        std::vector<std::string> parameters;
        if (open != std::string::npos) {
            std::string list = word.substr(open + 1);
            list = list.substr(0, list.find(')'));
            std::stringstream split(list);
            std::string parameter;
            while (std::getline(split, parameter, ',')) parameters.push_back(parameter);
            // An empty list `F()` or a trailing comma adds one empty parameter, which never
            // matches because empty parameters are skipped.
            if (list.empty() || list.back() == ',') parameters.push_back("");
        }
        std::string marked;
        for (std::size_t i = 0; i < body.size();) {
            bool matched = false;
            // At each body position the first matching parameter wins, matched case-insensitively
            // and without word boundaries. With parameter x, `xor x` is marked at both x's.
            for (std::size_t p = 0; p < parameters.size() && p < 16; ++p) {
                const auto& parameter = parameters[p];
                if (parameter.empty() || lower(body.substr(i, parameter.size())) != lower(parameter)) continue;
                marked += static_cast<char>(parameter_marker + p);
                i += parameter.size();
                matched = true;
                break;
            }
            if (!matched) marked += body[i++];
        }
        macros[name] = {parameters.size(), marked};
    }

    void directive(const std::string& text, const std::filesystem::path& folder, int depth)
    {
        std::string word;
        auto stop = copy_word(text, 0, word);
        std::string rest = text.substr(stop);
        std::string keyword = lower(word);
        if (keyword == "include") {
            std::string name;
            copy_word(rest, skip_blanks(rest, 0), name);
            // Drops the first and last characters of a quoted name.
            if (name.size() >= 2 && name.front() == '"') name = name.substr(1, name.size() - 2);
            auto beside = folder / name;
            // A file beside the including one wins; otherwise the name is opened as given,
            // relative to the working directory.
            read_file(std::filesystem::exists(beside) ? beside.string() : name, depth + 1);
        } else if (keyword == "db" || keyword == "dw") {
            // Keywords reach pasmo in lower case, and data lines with no operands are dropped.
            if (!trim(rest).empty()) emit("\t" + keyword + " " + close_character_constants(trim(rest)));
        } else if (keyword == "org") {
            if (!origin_seen) origin = trim(rest);
            origin_seen = true;
            // After run, a shell program gets ORG 0+(value) and any other gets
            // program_origin+(value).
            emit("\tORG " + std::string(base_marker) + "+(" + trim(rest) + ")");
        } else if (keyword == "define") {
            define(rest);
        }
        // end: the converter reads on past it, and so does the rewrite.
    }
};

}  // namespace

pasmo_source rewrite_for_pasmo(const std::string& path)
{
    rewriter rewrite;
    std::string text = rewrite.run(path);
    // On any error the text is dropped and only the message is returned.
    return {rewrite.error.empty() ? text : std::string{}, rewrite.error};
}

}  // namespace cosim
