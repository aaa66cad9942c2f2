#include "parser/statements.h"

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
// depth, or once expansions have used up the run's allowance, it is dropped
// with a warning.
void expand_and_parse(const std::string& use) {
    std::string expansion;
    if (nesting.expansion_depth >= max_expansion_depth ||
        !expand_macro(use, expansion, expansion_allowance())) {
        warn("******** WARNING: Macro expansion too deep %s\n", use.c_str());
        return;
    }
    nesting.expansion_bytes += expansion.size() + 1;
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
