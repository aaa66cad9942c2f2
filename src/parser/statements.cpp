#include "parser/statements.h"

#include <algorithm>
#include <string>

#include "core/item_list.h"
#include "core/output.h"
#include "parser/directives.h"
#include "parser/lexer.h"
#include "parser/nesting.h"
#include "symbols/macros.h"

namespace zedmorph {

namespace {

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

void expand_and_parse(const std::string& use) {
    std::string expansion;
    if (!expansion_allowed(use, expansion)) {
        warn("******** WARNING: Macro expansion too deep %s\n", use.c_str());
        return;
    }
    ++nesting.expansion_depth;
    parse_statements(expansion);
    --nesting.expansion_depth;
}

}  // namespace

void parse_statements(std::string_view text) {
    for (;;) {
        const std::size_t backslash = text.find('\\');
        if (backslash == std::string_view::npos) {
            parse_statement(text);
            return;
        }
        parse_statement(text.substr(0, backslash));
        text.remove_prefix(backslash + 1);
    }
}

void parse_statement(std::string_view text) {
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
    if (is_macro_use(mnemonic)) {
        expand_and_parse(mnemonic);
        return;
    }
    std::string operand1;
    std::string operand2;
    if (rest < text.size()) {
        const std::size_t after_first = copy_operand(text, rest, operand1);
        copy_operand(text, after_first, operand2);
    }
    // A statement beginning with a comma has no mnemonic and makes no item.
    if (!mnemonic.empty()) item_append(ITEM_INSTRUCTION, mnemonic, operand1, operand2);
}

}  // namespace zedmorph
