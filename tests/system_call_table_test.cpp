// The runtime's one list of system calls against those who use it: the
// converter's names, the library's entries and the model's call numbers.
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/dialect.h"
#include "support/files.h"
#include "support/fresh_run.h"
#include "symbols/symbol_table.h"
#include "ti85_model.h"

namespace zedmorph {
namespace {

struct listed_call {
    std::string name;
    unsigned entry;
};

const std::vector<listed_call>& listed_calls() {
    static const std::vector<listed_call> calls = {
#define LISTED_CALL(name, call, entry) {name, entry},
        TI85_SYSTEM_CALLS(LISTED_CALL)
#undef LISTED_CALL
    };
    return calls;
}

// Four upper-case hexadecimal digits, as the library's entries are named.
std::string entry_digits(unsigned entry) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 12; shift >= 0; shift -= 4) text += digits[(entry >> shift) & 15u];
    return text;
}

using SystemCallTable = test::fresh_run;

TEST_F(SystemCallTable, EveryCallIsAConverterNameForItsEntry) {
    const struct {
        std::vector<std::string> options;
        std::string library;
    } runs[] = {{{}, "ti85lib2@"}, {{"turbo"}, "ti85lib3@"}};
    for (const auto& [options, library] : runs) {
        test::listing_of(" nop\n", options);
        for (const listed_call& call : listed_calls()) {
            const symbol_entry* entry = find_symbol(call.name);
            ASSERT_NE(nullptr, entry) << call.name;
            EXPECT_EQ(SYMBOL_SYSTEM_CALL, entry->kind) << call.name;
            EXPECT_EQ(library + entry_digits(call.entry), entry->value) << call.name;
        }
    }
}

TEST_F(SystemCallTable, EntryNumbersAreDistinctAndLeaveTheOtherEntriesFree) {
    std::set<unsigned> seen;
    for (const listed_call& call : listed_calls()) {
        EXPECT_TRUE(seen.insert(call.entry).second) << call.name << " shares its entry";
        for (unsigned other : {0x0001u, 0x0007u, 0x0008u})
            EXPECT_NE(other, call.entry) << call.name << " takes the entry of halt, out or in";
        EXPECT_LT(call.entry, 0x80u) << call.name << ": the library loads the number with moveq";
    }
    EXPECT_EQ(25u, seen.size());
}

// The four hex digits of an indented "system_call NNNN" line of the
// library's assembly, or nothing for any other line.
std::string system_call_number(const std::string& line)
{
    if (line.empty() || !std::isspace(static_cast<unsigned char>(line[0]))) return {};
    std::istringstream words(line);
    std::string directive;
    std::string number;
    if (!(words >> directive >> number) || directive != "system_call" || number.size() < 4)
        return {};
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = number[i];
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'A' || c > 'F')) return {};
    }
    const bool word_goes_on = number.size() > 4 &&
        (std::isalnum(static_cast<unsigned char>(number[4])) || number[4] == '_');
    if (word_goes_on) return {};
    return number.substr(0, 4);
}

// The library's assembly lists its entries by number; each system-call entry
// must be one of the list, and every listed call must have its entry.
TEST_F(SystemCallTable, LibraryEntriesAreTheListedCalls) {
    const std::string source = test::read_file(ZEDMORPH_SOURCE_DIR "/runtime/library/ti85lib.s");
    std::vector<std::string> in_library;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        const std::string number = system_call_number(line);
        if (!number.empty()) in_library.push_back(number);
    }
    std::vector<std::string> listed;
    for (const listed_call& call : listed_calls()) listed.push_back(entry_digits(call.entry));
    EXPECT_EQ(listed, in_library);
}

// An entry hands its own number to the model: the call and the entry agree.
TEST_F(SystemCallTable, ModelCallsAreNumberedAsTheEntries) {
    EXPECT_EQ(0x0002, CALL_CLEARLCD);
    EXPECT_EQ(0x0015, CALL_UNPACK_HL_2);
    EXPECT_EQ(0x001D, CALL_STORE_KEY);
}

}  // namespace
}  // namespace zedmorph
