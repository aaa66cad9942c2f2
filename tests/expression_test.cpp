#include <gtest/gtest.h>

#include "core/item_list.h"
#include "core/options.h"
#include "expr/linear_expr.h"
#include "support/fresh_run.h"
#include "symbols/definitions.h"
#include "symbols/symbol_table.h"
#include "z80/instruction.h"

namespace zedmorph {
namespace {

// "none", or the constant followed by the terms front first:
// "1 | 1*label" is the constant 1 plus the label once.
std::string describe(const std::optional<linear_expr>& expr) {
    if (!expr) return "none";
    std::string s = std::to_string(expr->constant) + " |";
    for (const expr_term& term : expr->terms) {
        s += " " + std::to_string(term.coefficient) + "*" + term.name;
    }
    return s;
}

class Expressions : public test::fresh_run {
protected:
    void SetUp() override {
        fresh_run::SetUp();
        for (const char* name : {"label", "label2", "start", "end", "Label", "LABEL", "alpha",
                                 "beta", "gamma", "loop"}) {
            define_label(name);
            append_instruction("nop");
        }
        define_equate("x", "= label+3");
        define_equate("port", "= $8000");
        define_equate("spaced", "= label + 2\t* 3");
        define_equate("self", "=self");
        define_equate("ping", "=pong+1");
        define_equate("pong", "=ping");
        define_equate("twice", "=x+x");
    }

    struct row {
        const char* text;
        const char* value;
        expr_class shape;
    };
    void expect_rows(std::initializer_list<row> rows) {
        for (const row& r : rows) {
            std::string text = r.text;
            std::optional<linear_expr> expr = evaluate_expression(text);
            EXPECT_EQ(r.value, describe(expr)) << "[" << r.text << "]";
            EXPECT_EQ(r.shape, classify_expression(expr)) << "[" << r.text << "]";
        }
    }
};

TEST_F(Expressions, Constants) {
    expect_rows({
        {"5", "5 |", EXPR_CONSTANT},
        {"$1F", "31 |", EXPR_CONSTANT},
        {"$ff", "255 |", EXPR_CONSTANT},
        {"$FF", "255 |", EXPR_CONSTANT},
        {"$0x1F", "31 |", EXPR_CONSTANT},
        {"$0X", "0 |", EXPR_CONSTANT},
        {"$", "0 |", EXPR_CONSTANT},
        {"$g", "0 |", EXPR_CONSTANT},
        {"-3", "-3 |", EXPR_CONSTANT},
        {"-", "0 |", EXPR_CONSTANT},
        {"10h", "10 |", EXPR_CONSTANT},
        {"0FFh", "0 |", EXPR_CONSTANT},
        {"0x1F", "0 |", EXPR_CONSTANT},
        {"2*3+4", "10 |", EXPR_CONSTANT},
        {"4+2*3", "10 |", EXPR_CONSTANT},
        {"2-3-4", "-5 |", EXPR_CONSTANT},
        {"4/2", "4 |", EXPR_CONSTANT},
        {"(1+2)*(3+4)", "21 |", EXPR_CONSTANT},
        {"5+", "5 |", EXPR_CONSTANT},
        {"port", "32768 |", EXPR_CONSTANT},
        {"port+1", "32769 |", EXPR_CONSTANT},
    });
}

TEST_F(Expressions, NumbersAndArithmeticWrapAt32Bits) {
    expect_rows({
        {"4294967296", "0 |", EXPR_CONSTANT},
        {"4294967297", "1 |", EXPR_CONSTANT},
        {"2147483648", "-2147483648 |", EXPR_CONSTANT},
        {"$100000001", "1 |", EXPR_CONSTANT},
        {"$FFFFFFFF", "-1 |", EXPR_CONSTANT},
        {"65536*65536", "0 |", EXPR_CONSTANT},
        {"2147483647+1", "-2147483648 |", EXPR_CONSTANT},
        {"-2147483648-1", "2147483647 |", EXPR_CONSTANT},
        // 2^31 twice over: the coefficients add up to 0 modulo 2^32.
        {"label*2147483648+label2*2147483648",
         "0 | -2147483648*label2 -2147483648*label", EXPR_CONSTANT},
        // A product that wraps a coefficient to 0 keeps the term until a sum
        // drops it.
        {"label*65536*65536", "0 | 0*label", EXPR_CONSTANT},
        {"label*65536*65536+1", "1 |", EXPR_CONSTANT},
    });
}

TEST_F(Expressions, TermsAndClasses) {
    expect_rows({
        {"label", "0 | 1*label", EXPR_ADDRESS},
        {"label+1", "1 | 1*label", EXPR_ADDRESS},
        {"1+label", "1 | 1*label", EXPR_ADDRESS},
        {"-label", "0 | -1*label", EXPR_COMPLEX},
        {"end-start", "0 | -1*start 1*end", EXPR_CONSTANT},
        {"2*label", "0 | 2*label", EXPR_COMPLEX},
        {"label*2", "0 | 2*label", EXPR_COMPLEX},
        {"2*3*label", "0 | 6*label", EXPR_COMPLEX},
        {"label*3-label*2", "0 | 1*label", EXPR_ADDRESS},
        {"(end-start)*2", "0 |", EXPR_CONSTANT},
        {"0*label", "0 | 0*label", EXPR_CONSTANT},
        {"label-label", "0 |", EXPR_CONSTANT},
        {"label+label2", "0 | 1*label2 1*label", EXPR_COMPLEX},
        {"alpha+beta+gamma", "0 | 1*gamma 1*beta 1*alpha", EXPR_COMPLEX},
        // The terms of the right side go to the front one by one, in its order.
        {"alpha+(beta+gamma)", "0 | 1*beta 1*gamma 1*alpha", EXPR_COMPLEX},
        {"TX_CHARPUT+1", "1 | 1*TX_CHARPUT", EXPR_ADDRESS},
        {"UNPACK_HL+2", "2 | 1*UNPACK_HL", EXPR_ADDRESS},
        {"x+1", "4 | 1*label", EXPR_ADDRESS},
        {"spaced", "6 | 1*label", EXPR_ADDRESS},
        {"twice", "6 | 2*label", EXPR_COMPLEX},
    });
}

TEST_F(Expressions, LikeTermsMergeIgnoringCaseAndKeepTheLeftName) {
    expect_rows({
        {"Label+label", "0 | 2*Label", EXPR_COMPLEX},
        {"label+LABEL+Label", "0 | 3*label", EXPR_COMPLEX},
        {"Label-label", "0 |", EXPR_CONSTANT},
        // Once dropped at 0, the name comes back as written on the right.
        {"Label-label+LABEL", "0 | 1*LABEL", EXPR_ADDRESS},
        {"label+beta+Label", "0 | 1*beta 2*label", EXPR_COMPLEX},
        // Lookup itself is case-sensitive.
        {"alpha+ALPHA", "none", EXPR_INVALID},
    });
}

// A longer right side is the same sum in the same order as a shorter one:
// its new terms stand in front, last first, the left terms after them.
TEST_F(Expressions, LongerRightSidesMergeInTheSameOrder) {
    expect_rows({
        {"alpha+(beta+gamma+loop)", "0 | 1*beta 1*gamma 1*loop 1*alpha", EXPR_COMPLEX},
        {"(beta+gamma+loop)+alpha", "0 | 1*alpha 1*loop 1*gamma 1*beta", EXPR_COMPLEX},
        {"alpha-(beta+gamma-alpha)", "0 | -1*beta -1*gamma 2*alpha", EXPR_CONSTANT},
        {"alpha-(beta+alpha)", "0 | -1*beta", EXPR_COMPLEX},
        {"alpha-(beta-(gamma-(loop-alpha)))", "0 | -1*beta -1*loop 1*gamma 2*alpha",
         EXPR_ADDRESS},
        {"alpha+2*(beta-gamma-loop)", "0 | 2*beta -2*gamma -2*loop 1*alpha", EXPR_COMPLEX},
        // A sum turned round by one merge, then merged into a longer one.
        {"(label+start+end+loop)+(alpha+(beta+gamma))",
         "0 | 1*alpha 1*gamma 1*beta 1*loop 1*end 1*start 1*label", EXPR_COMPLEX},
    });
}

TEST_F(Expressions, DivisionIsSplitButNotEvaluated) {
    expect_rows({
        {"label/2", "0 | 1*label", EXPR_ADDRESS},
        {"alpha+beta/2+gamma", "0 | 1*beta 1*alpha", EXPR_COMPLEX},
        {"label*2/3", "0 | 2*label", EXPR_COMPLEX},
        {"label/unknown", "none", EXPR_INVALID},
        {"label/alpha*beta", "none", EXPR_INVALID},
    });
}

TEST_F(Expressions, Parentheses) {
    expect_rows({
        {"(label)+(1)", "1 | 1*label", EXPR_ADDRESS},
        {"((label)+1)", "1 | 1*label", EXPR_ADDRESS},
        {"(-5)", "-5 |", EXPR_CONSTANT},
        // The last character is taken for the closing parenthesis.
        {"(label+1", "0 | 1*label", EXPR_ADDRESS},
        {"(", "none", EXPR_INVALID},
        {"()", "none", EXPR_INVALID},
        // A ")" that closes nothing.
        {"label)", "none", EXPR_INVALID},
        {"(label))+1", "none", EXPR_INVALID},
        {"(label)x", "none", EXPR_INVALID},
        {"5(label", "5 |", EXPR_CONSTANT},
    });
}

TEST_F(Expressions, NoValue) {
    expect_rows({
        {"unknown+1", "none", EXPR_INVALID},
        {"label+-1", "none", EXPR_INVALID},
        {"label*-1", "none", EXPR_INVALID},
        {"+5", "none", EXPR_INVALID},
        {"", "none", EXPR_INVALID},
        {"--5", "none", EXPR_INVALID},
        {"label*label2", "none", EXPR_INVALID},
        {"%1010", "none", EXPR_INVALID},
        {"'a'", "none", EXPR_INVALID},
        {"Loop", "none", EXPR_INVALID},
        {"tx_charput", "none", EXPR_INVALID},
        {"self", "none", EXPR_INVALID},
        {"ping", "none", EXPR_INVALID},
        {"pong+1", "none", EXPR_INVALID},
    });
    EXPECT_EQ(EXPR_INVALID, classify_expression(std::nullopt));
}

TEST_F(Expressions, BlanksAreRemovedInPlace) {
    std::string text = " label + 1\t";
    EXPECT_EQ("1 | 1*label", describe(evaluate_expression(text)));
    EXPECT_EQ("label+1", text);

    text = "unknown + 1";
    EXPECT_EQ("none", describe(evaluate_expression(text)));
    EXPECT_EQ("unknown+1", text);
}

TEST_F(Expressions, AnEquatesStoredValueLosesItsBlanksOnceEvaluated) {
    EXPECT_EQ(" $8000", find_symbol("port")->value);
    // An earlier operand fails: port is never reached.
    std::string text = "unknown+port";
    EXPECT_EQ("none", describe(evaluate_expression(text)));
    EXPECT_EQ(" $8000", find_symbol("port")->value);

    text = "port+1";
    EXPECT_EQ("32769 |", describe(evaluate_expression(text)));
    EXPECT_EQ("$8000", find_symbol("port")->value);

    text = "spaced";
    evaluate_expression(text);
    EXPECT_EQ("label+2*3", find_symbol("spaced")->value);
}

// An equate's value is kept from one evaluation to the next only while the
// table stays the same.
TEST_F(Expressions, AnEquateIsWorkedOutAgainOnceTheTableChanges) {
    define_equate("later", "= named_later+1");
    std::string text = "later";
    EXPECT_EQ("none", describe(evaluate_expression(text)));
    define_label("named_later");
    text = "later";
    EXPECT_EQ("1 | 1*named_later", describe(evaluate_expression(text)));
    text = "later*2";
    EXPECT_EQ("2 | 2*named_later", describe(evaluate_expression(text)));
}

// Each term carries the id of the name it keeps, so that a later pass reads
// the record by id instead of looking the name up again: through equates,
// and where like terms merge keeping the left name.
TEST_F(Expressions, TermsCarryTheIdOfTheNameTheyKeep) {
    struct row { const char* text; const char* value; };
    for (const row& r : std::initializer_list<row>{
             {"label+1", "1 | 1*label"},
             {"twice", "6 | 2*label"},
             {"Label+label", "0 | 2*Label"},
             {"Label-label+LABEL", "0 | 1*LABEL"},
             {"alpha-(beta-(gamma-(loop-alpha)))", "0 | -1*beta -1*loop 1*gamma 2*alpha"},
             {"TX_CHARPUT", "0 | 1*TX_CHARPUT"},
         }) {
        std::string text = r.text;
        const std::optional<linear_expr> expr = evaluate_expression(text);
        ASSERT_EQ(r.value, describe(expr)) << r.text;
        for (const expr_term& term : expr->terms) {
            const symbol_entry* named = find_symbol(term.name);
            ASSERT_NE(nullptr, named) << r.text << " " << term.name;
            EXPECT_EQ(named->id, term.id) << r.text << " " << term.name;
            EXPECT_EQ(named->kind, symbols.kind_of(term.id)) << r.text << " " << term.name;
        }
    }
}

// An operand text of the program keeps the id of the one name the reading
// found in it, which the evaluator reads instead of looking the name up; a
// term that is not that name is looked up as written, whatever id is kept.
TEST_F(Expressions, TheNameAnOperandKeepsIsReadByItsId) {
    struct row { const char* source; const char* kept; const char* value; };
    for (const row& r : std::initializer_list<row>{
             {"label+1", "label", "1 | 1*label"},
             {"x+1", "x", "4 | 1*label"},
             {"(loop+1)*2", "loop", "2 | 2*loop"},
             {"beta+1", "alpha", "1 | 1*beta"},
             {"gamma", "gamma", "0 | 1*gamma"},
             {"Label-2", "LABEL", "-2 | 1*Label"},
             {"nowhere+1", "nowhere", "none"},
         }) {
        const item_text source = item_texts.store(r.source);
        symbols.remember_sole_name(source, symbols.intern(r.kept));
        std::string text = r.source;
        const std::optional<linear_expr> expr = evaluate_expression(text, source);
        EXPECT_EQ(r.value, describe(expr)) << r.source;
        if (!expr) continue;
        for (const expr_term& term : expr->terms) {
            EXPECT_EQ(find_symbol(term.name)->id, term.id) << r.source << " " << term.name;
        }
    }
}

TEST_F(Expressions, ResolveSymbol) {
    struct row { const char* name; int kind; const char* buffer; };
    for (const row& r : std::initializer_list<row>{
             {"TX_CHARPUT", 1, "ti85lib2@0004"},
             {"UNPACK_HL+2", 1, "ti85lib2@0015"},
             {"loop", 2, "RA_loop"},
             {"port", 0, " $8000"},
             {"undefined", 0, "undefined"},
             {"tx_charput", 0, "tx_charput"},
         }) {
        std::string buffer = r.name;
        EXPECT_EQ(r.kind, resolve_symbol(buffer)) << r.name;
        EXPECT_EQ(r.buffer, buffer) << r.name;
    }
    reset_run_state();
    options.turbo = 1;
    init_symbols();
    std::string buffer = "TX_CHARPUT";
    EXPECT_EQ(1, resolve_symbol(buffer));
    EXPECT_EQ("ti85lib3@0004", buffer);
}

}  // namespace
}  // namespace zedmorph
