// Helpers for tables of source forms of the dialect: the debug listing a
// source gives, and the converted body (nooriginal, without header and
// footer) as lines.
#pragma once

#include <string>
#include <vector>

#include "support/harness.h"

namespace zedmorph::test {

inline const std::string listing_head = "Begin parser debugging output:\n";

// Each line followed by a line feed.
inline std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A debug listing: its heading, then the lines.
inline std::string listing(const std::vector<std::string>& lines) {
    return listing_head + joined(lines);
}

// The whole output of a debug run: parse warnings, then the listing.
inline std::string listing_of(const std::string& source, std::vector<std::string> options = {}) {
    options.push_back("debug");
    return convert_source(source, options).output;
}

// The output of a nooriginal conversion without its header and footer
// lines, the parse warnings above the header kept in front.
inline std::string warned_body(const std::string& source, std::vector<std::string> options = {}) {
    options.push_back("nooriginal");
    std::string text = convert_source(source, options).output;
    for (const std::string line : {"**** This program converted from Z80 to 68K by Zedmorph 0.6\n",
                                   "        INCLUDE \"sim_ti85.h\"\n", "program_end:\n",
                                   "        END\n"}) {
        const std::size_t at = text.find(line);
        if (at != std::string::npos) text.erase(at, line.size());
    }
    return text;
}

// A source with the lines it must give.
struct dialect_case {
    std::string source;
    std::vector<std::string> expected;
};

}  // namespace zedmorph::test
