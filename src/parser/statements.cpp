#include "parser/statements.h"

#include <algorithm>
#include <string>

#include "core/blanks.h"
#include "core/item_list.h"
#include "core/output.h"
#include "expr/z80_atoms.h"
#include "parser/define_substitution.h"
#include "parser/directives.h"
#include "parser/lexer.h"
#include "parser/name_case.h"
#include "parser/nesting.h"
#include "parser/source_file.h"
#include "symbols/macros.h"
#include "symbols/symbol_table.h"
#include "z80/effects.h"
#include "z80/instruction.h"

namespace zedmorph {

namespace {

// ROM_CALL names a calculator routine; anything else reaches the 68000
// program as a call of a Z80 address.
void check_rom_call(const macro_definition& macro, std::string_view use) {
    if (!macro.builtin || macro.name.rfind("ROM_CALL", 0) != 0) return;
    const std::size_t open = use.find('(');
    const std::string_view list = open == std::string_view::npos ? std::string_view() : use.substr(open);
    std::string target = replace_defines(macro_argument(list, 0));
    remove_blanks(target);
    const symbol_entry* entry = find_symbol(target);
    if (!entry || entry->kind != SYMBOL_SYSTEM_CALL) {
        warn("******** WARNING: ROM_CALL of a name that is not a system call %s\n", target.c_str());
    }
}

// The use is parsed as the statements of its expansion. Beyond the nesting
// depth, or once expansions have used up the run's allowance of text or of
// statements, it is dropped with a warning.
bool expansion_allowed(const std::string& use, std::string& expansion) {
    if (nesting.expansion_depth >= max_expansion_depth) return false;
    if (!expand_macro(use, expansion, expansion_allowance())) return false;
    const std::size_t statements =
        static_cast<std::size_t>(std::count(expansion.begin(), expansion.end(), '\\')) + 1;
    if (!statements_allowed(statements)) return false;
    nesting.expansion_statements += statements;
    nesting.expansion_bytes += expansion.size() + 1;
    return true;
}

// What a built-in macro expands to is not matched against the program's
// macros again: a "#define jp DONT_USE" guard leaves JUMP_ working. The text
// after the use is dropped, except after a constant (a define without
// parameters), which the dialect's preprocessor replaced as text in place:
// "#define LOADA ld a," makes "LOADA 5" the statement "ld a, 5".
void expand_and_parse(const std::string& use, std::string_view after) {
    std::string expansion;
    if (!expansion_allowed(use, expansion)) {
        warn("******** WARNING: Macro expansion too deep %s\n", use.c_str());
        return;
    }
    const macro_definition& macro = *find_macro(use.substr(0, use.find('(')));
    if (!macro.builtin && macro.parameter_count == 0) expansion.append(after);
    check_rom_call(macro, use);
    ++nesting.expansion_depth;
    parse_statements(expansion, !macro.builtin);
    --nesting.expansion_depth;
}

}  // namespace

void parse_statements(std::string_view text, bool user_macros) {
    // A ".end" among them ends the file there, the rest of the line too.
    while (!current_file_ended()) {
        const std::size_t backslash = text.find('\\');
        if (backslash == std::string_view::npos) {
            parse_statement(text, user_macros);
            return;
        }
        parse_statement(text.substr(0, backslash), user_macros);
        text.remove_prefix(backslash + 1);
    }
}

void parse_statement(std::string_view text, bool user_macros) {
    const std::size_t start = skip_blanks(text, 0);
    if (start == no_position) return;
    if (is_directive_start(text[start])) {
        parse_directive(text.substr(start + 1));
        return;
    }
    std::string mnemonic;
    const std::size_t rest = copy_word(text, start, mnemonic);
    // Whatever follows the first word of a use is ignored: its arguments
    // are written inside the word.
    if (user_macros) {
        if (is_macro_use(mnemonic)) {
            expand_and_parse(mnemonic, text.substr(std::min(rest, text.size())));
            return;
        }
        check_macro_name_case(mnemonic);
    }
    std::string operand1;
    std::string operand2;
    if (rest < text.size()) {
        const std::string operands = replace_defines(text.substr(rest));
        const std::size_t after_first = copy_operand(operands, 0, operand1);
        copy_operand(operands, after_first, operand2);
    }
    // A statement beginning with a comma has no mnemonic and makes no item.
    if (mnemonic.empty()) return;
    append_instruction(mnemonic, operand1, operand2);
}

}  // namespace zedmorph
