// The one walk over equates and defined constants: chains of any length,
// definitions that reach themselves, each definition worked out once; and
// a chain of 100 equates in every reader that follows equates.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "codegen/gas_expression.h"
#include "expr/equate_walk.h"
#include "expr/linear_expr.h"
#include "expr/rom_address.h"
#include "support/dialect.h"
#include "support/fresh_run.h"
#include "symbols/symbol_table.h"
#include "symbols/definitions.h"

namespace zedmorph {
namespace {

// A small dictionary of definitions: each text is words apart by blanks,
// numbers and names, and its value is their sum.
class dictionary {
public:
    // Each definition's name mapped to its text.
    std::map<std::string, std::string> texts;
    // How many times the walk called the evaluator during the last value_of call.
    std::size_t evaluations = 0;
    // The name whose definition the accept callback turns down; other definitions are accepted.
    std::string refused;

    // Sums the words of a top-level text. The walk first fills known, through the callbacks, with
    // a value for each definition the text reaches.
    std::optional<std::uint64_t> value_of(const std::string& name) {
        // The cache and the count are cleared each time, so every call starts from nothing and
        // earlier calls cannot change the result.
        known.clear();
        evaluations = 0;
        const std::string text = name;
        settle_definitions<std::uint64_t>(
            text, known,
            [&](std::string_view definition, auto&& found) {
                for (const std::string& word : words(definition)) {
                    if (auto entry = texts.find(word); entry != texts.end()) {
                        // A definition's key is the address of its stored text. std::map elements
                        // do not move, so the key stays the same for the map's lifetime.
                        found(named_text{&entry->second, entry->second});
                    }
                }
            },
            [&](const named_text& definition) { return definition.key != key_of(refused); },
            [&](const named_text& definition) {
                ++evaluations;
                return sum(definition.text);
            });
        return sum(text);
    }

private:
    known_values<std::uint64_t> known;

    const void* key_of(const std::string& name) {
        auto entry = texts.find(name);
        // An unknown name gets a null key. The "undefined" case expects such a word to leave the
        // sum with no value.
        return entry == texts.end() ? nullptr : &entry->second;
    }

    // Splits on blanks only. The blank appended to the text flushes the last word, so "d1 1" gives
    // "d1" and "1".
    static std::vector<std::string> words(std::string_view text) {
        std::vector<std::string> out;
        std::string word;
        for (char c : std::string(text) + " ") {
            if (c != ' ') {
                word += c;
            } else if (!word.empty()) {
                out.push_back(word);
                word.clear();
            }
        }
        return out;
    }

    // A word starting with a digit is read as a decimal number. Any other word is looked up in
    // known, and a single word with no value makes the whole sum empty.
    std::optional<std::uint64_t> sum(std::string_view text) {
        std::uint64_t total = 0;
        for (const std::string& word : words(text)) {
            if (word[0] >= '0' && word[0] <= '9') {
                total += std::stoull(word);
                continue;
            }
            const std::optional<std::uint64_t> value = value_known(known, key_of(word));
            if (!value) return std::nullopt;
            total += *value;
        }
        return total;
    }
};

TEST(EquateWalk, FollowsAChainOfAnyLength) {
    dictionary d;
    d.texts["d0"] = "1";
    // d0 is 1, and each of the next 199,999 definitions adds 1 to the one below. d199999 is
    // therefore 200000, and each definition must be evaluated exactly once.
    for (int k = 1; k < 200000; ++k) d.texts["d" + std::to_string(k)] = "d" + std::to_string(k - 1) + " 1";
    EXPECT_EQ(d.value_of("d199999"), std::optional<std::uint64_t>(200000));
    EXPECT_EQ(200000u, d.evaluations);
}

// Each of 60 levels uses the one below twice: 2^60 uses, 61 evaluations.
TEST(EquateWalk, WorksOutEachDefinitionOnce) {
    dictionary d;
    d.texts["f0"] = "1";
    for (int k = 1; k <= 60; ++k) {
        const std::string below = "f" + std::to_string(k - 1);
        d.texts["f" + std::to_string(k)] = below + " " + below;
    }
    // f0 is 1, and each level doubles the one below, so f60 is 2^60.
    EXPECT_EQ(d.value_of("f60"), std::optional<std::uint64_t>(std::uint64_t{1} << 60));
    EXPECT_EQ(61u, d.evaluations);
}

struct walk_case {
    const char* what;
    std::map<std::string, std::string> texts;
    std::string name;
    std::optional<std::uint64_t> value;
};

TEST(EquateWalk, ADefinitionThatReachesItselfHasNoValue) {
    std::map<std::string, std::string> ring;
    // r0 uses r1, r1 uses r2, and so on, until r999 uses r0: a single ring of 1000.
    for (int k = 0; k < 1000; ++k) ring["r" + std::to_string(k)] = "r" + std::to_string((k + 1) % 1000);
    // In "beside a ring" the top text "r 1" reaches only r, so it is 5+1=6, even though p and q
    // form a ring. In "after a ring" the text reaches only v, so it is 3+3=6. "p" has an exit
    // through r but still has no value, because it lies on the ring.
    const walk_case cases[] = {
        {"itself", {{"a", "a 1"}}, "a", std::nullopt},
        {"two round", {{"a", "b"}, {"b", "a"}}, "b", std::nullopt},
        {"uses a ring", {{"a", "b"}, {"b", "a"}, {"c", "2 a"}}, "c", std::nullopt},
        {"ring of 1000", ring, "r500", std::nullopt},
        {"beside a ring", {{"p", "q r"}, {"q", "p"}, {"r", "5"}}, "r 1", 6},
        {"in a ring with a way out", {{"p", "q r"}, {"q", "p"}, {"r", "5"}}, "p", std::nullopt},
        {"diamond", {{"x", "y z"}, {"y", "w"}, {"z", "w"}, {"w", "2"}}, "x", 4},
        {"ring met twice", {{"s", "t t 1"}, {"t", "u"}, {"u", "t"}}, "s", std::nullopt},
        {"after a ring", {{"s", "t v"}, {"t", "u"}, {"u", "t"}, {"v", "3"}}, "v v", 6},
        {"undefined", {{"a", "nothing"}}, "a", std::nullopt},
    };
    for (const walk_case& c : cases) {
        dictionary d;
        d.texts = c.texts;
        EXPECT_EQ(d.value_of(c.name), c.value) << c.what;
    }
}

TEST(EquateWalk, ADefinitionRefusedHasNoValueNorHaveItsUsers) {
    dictionary d;
    d.texts = {{"a", "b 1"}, {"b", "2"}, {"c", "3"}};
    d.refused = "b";
    // a uses b, which is refused, so a has no value. c uses neither and keeps its value of 3.
    EXPECT_EQ(d.value_of("a"), std::nullopt);
    EXPECT_EQ(d.value_of("c"), std::optional<std::uint64_t>(3));
}

// E0 = first, E1 = E0+1 ... E99 = E98+1.
void define_chain(const std::string& first) {
    // E0 takes the given first value and each later equate adds 1, so E99 is first+99.
    define_equate("E0", "= " + first);
    for (int k = 1; k < 100; ++k) {
        define_equate("E" + std::to_string(k), "= E" + std::to_string(k - 1) + "+1");
    }
}

// The same chain as source lines for whole runs.
std::string chain_source(const std::string& first) {
    std::string source = "E0 = " + first + "\n";
    for (int k = 1; k < 100; ++k) source += "E" + std::to_string(k) + " = E" + std::to_string(k - 1) + "+1\n";
    return source;
}

class EquateChains : public test::fresh_run {};

TEST_F(EquateChains, AChainOf100IsAFixedRomAddress) {
    define_chain("$0040");
    // E99 is $0040+99 = $00A3. "E99 + E9 - 2" is $A3+$49-2 = $EA, so it is accepted too.
    EXPECT_TRUE(is_rom_address("E99"));
    EXPECT_TRUE(is_rom_address("E99 + E9 - 2"));
    define_equate("high", "= $7FF0");
    for (int k = 1; k < 100; ++k) {
        define_equate("high" + std::to_string(k), "= high" + (k > 1 ? std::to_string(k - 1) : "") + "+1");
    }
    // high99 is $7FF0+99 = $8053 and is refused. high15 is $7FFF and is accepted.
    EXPECT_FALSE(is_rom_address("high99"));
    EXPECT_TRUE(is_rom_address("high15"));
}

TEST_F(EquateChains, AnEquateThatReachesItselfIsNoRomAddress) {
    define_equate("ring1", "= ring2");
    define_equate("ring2", "= ring1+1");
    define_equate("near", "= ring1-ring1+5");
    EXPECT_FALSE(is_rom_address("ring1"));
    // In near the ring's terms cancel, yet it is still refused because its walk meets the ring. A
    // plain 5 is accepted.
    EXPECT_FALSE(is_rom_address("near"));
    EXPECT_TRUE(is_rom_address("5"));
}

TEST_F(EquateChains, AChainOf100IsEvaluated) {
    define_label("here");
    item_append(ITEM_INSTRUCTION, "nop");
    define_chain("here");
    std::string text = "E99";
    const std::optional<linear_expr> value = evaluate_expression(text);
    ASSERT_TRUE(value);
    // E99 comes out as the label plus 99: the constant 99, and a single term naming here.
    EXPECT_EQ(99, value->constant);
    ASSERT_EQ(1u, value->terms.size());
    EXPECT_EQ("here", value->terms[0].name);
}

TEST_F(EquateChains, GasComputesAChainOf100) {
    define_label("here");
    item_append(ITEM_INSTRUCTION, "nop");
    define_chain("here");
    computed_equates equates;
    // gas can compute the chain, because it ends at a defined label.
    EXPECT_TRUE(is_computed_by_assembler("E99", equates));
}

// Told from the id the reading left with the operand's text, whether gas
// computes an expression agrees with the lookup by name; a text whose name
// is not the expression's is no help.
TEST_F(EquateChains, GasReadsTheNameTheOperandKeeps) {
    define_label("here");
    item_append(ITEM_INSTRUCTION, "nop");
    define_chain("here");
    define_equate("outside", "= undefined_name");
    struct row {
        const char* source;  // the operand text; "-" keeps no id
        const char* expr;
        bool computed;
    };
    const row rows[] = {
        {"here+1", "here+1+0", true},     {"E99+1", "E99+1+0", true},
        {"outside+1", "outside+1+0", false}, {"CLEARLCD", "CLEARLCD+0", false},
        {"nowhere+1", "nowhere+1+0", false}, {"here+1", "nowhere+1+0", false},
        {"(here)", "here+0", true},        {"-", "here+E99+0", true},
    };
    for (const row& r : rows) {
        const item_text source = item_texts.store(r.source);
        const std::string_view text = r.source;
        // The remembered name runs from after an opening "(" up to the first "+" or ")", so
        // "(here)" gives "here" and "E99+1" gives "E99". "CLEARLCD" contains neither character, so
        // no name is remembered for it.
        const std::size_t end = text.find_first_of("+)");
        const std::size_t start = text.starts_with('(') ? 1 : 0;
        if (text != "-" && end != std::string_view::npos) {
            symbols.remember_sole_name(source, symbols.intern(text.substr(start, end - start)));
        }
        computed_equates equates;
        // Each row must get the same answer from the operand's id and from the lookup by name. In
        // the row where "here+1" meets the expression "nowhere+1+0", the answer follows the
        // expression and is false.
        EXPECT_EQ(r.computed, is_computed_by_assembler(r.expr, equates, source)) << r.expr;
        computed_equates by_name;
        EXPECT_EQ(r.computed, is_computed_by_assembler(r.expr, by_name)) << r.expr;
    }
}

// A condition reads a chain of 100 equates, or defines, or both in turn.
TEST(EquateChainsInConditions, AChainOf100HasItsValue) {
    std::string defines = "#define D0 1\n";
    for (int k = 1; k < 100; ++k) {
        // Each define is wrapped in parentheses, so D99 is 100.
        defines += "#define D" + std::to_string(k) + " (D" + std::to_string(k - 1) + "+1)\n";
    }
    std::string mixed = "M0 = 1\n";
    for (int k = 1; k < 100; ++k) {
        const std::string below = "M" + std::to_string(k - 1);
        // Odd levels are defines and even levels are equates, so every step crosses from one kind
        // to the other.
        mixed += k % 2 ? "#define M" + std::to_string(k) + " " + below + "+1\n"
                       : "M" + std::to_string(k) + " = " + below + "+1\n";
    }
    for (const std::string& source : {chain_source("1") + "#if E99 == 100\n ld a,1\n#endif\n",
                                      defines + "#if D99 == 100\n ld a,1\n#endif\n",
                                      mixed + "#if M99 == 100\n ld a,1\n#endif\n"}) {
        const std::string body = test::warned_body(source);
        // The equates' own lines come first.
        EXPECT_TRUE(body.ends_with("+1\n        move.b  #1,d7\n") || body == "        move.b  #1,d7\n")
            << body;
        // Each condition must be read without any warning.
        EXPECT_EQ(std::string::npos, body.find("WARNING")) << body;
    }
}

TEST(EquateChainsInConditions, AnEquateThatReachesItselfCannotBeEvaluated) {
    // A and B reach each other, so "#if A" warns and its block is dropped. Both equates are still
    // written, and the "#if 1" block is kept.
    const std::string source = "A = B+1\nB = A\n#if A\n ld a,1\n#endif\n#if 1\n ld a,2\n#endif\n";
    EXPECT_EQ("******** WARNING: Condition cannot be evaluated A\nA    equ      B+1\nB    equ      A\n"
              "        move.b  #2,d7\n",
              test::warned_body(source));
}

// Under gas an access to a fixed ROM address goes to the runtime's sink,
// through however many equates the address is written.
TEST(EquateChainsInRuns, AnAddressThroughAChainOf100IsInTheRom) {
    // E99 is $0040+99 = $00A3, so under gas the load from it becomes a call to the runtime's ROM
    // sink.
    const std::string body = test::warned_body(chain_source("$0040") + " ld a,(E99)\n", {"gas"});
    EXPECT_NE(std::string::npos, body.find("        jsr     __rt_rom_use\n")) << body;
}

}  // namespace
}  // namespace zedmorph
