// Every example in docs/manual.md is a conversion that is run here through the
// real binary, so that the manual cannot drift from the program.
//
// An example starts with a comment line of its own
//     <!-- example: KIND [option ...] -->
// followed by fenced blocks (each fence in column 1):
//   ```z80             the source, converted as in.z80 with the options;
//   ```z80 file=NAME   any number of further files beside it (include files);
//   ```asm or ```output  the output file expected;
//   ```console         optional, right after the output block with only blank
//                      lines between: the console after the banner.
// Prose may stand between the source and the output block. KIND "whole"
// compares the whole output file, "excerpt" asks for the block's lines to
// stand together, in order, somewhere in it. KIND "usage" has one ```console
// block: the whole console of a run without file names.
//
// Every z80, asm, output and console block of the manual must belong to an
// example; shell commands and the like use other fences.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/harness.h"

namespace zedmorph::test {
namespace {

namespace fs = std::filesystem;

const std::string manual_path = std::string(ZEDMORPH_SOURCE_DIR) + "/docs/manual.md";

struct fenced_block {
    std::string language;  // first word of the info string
    std::string file;      // from file=NAME in the info string
    std::string text;      // the lines inside the fences, each ending in "\n"
    int first_line = 0;    // the opening fence, counted from 1
    int last_line = 0;     // the closing fence
};

struct example_marker {
    int line = 0;
    std::vector<std::string> words;  // KIND and the options
};

struct manual_example {
    int line = 0;
    std::string kind;
    std::vector<std::string> options;
    std::string source;
    std::vector<std::pair<std::string, std::string>> files;
    std::string expected_output;
    bool has_console = false;
    std::string expected_console;
};

struct parsed_manual {
    std::vector<std::string> lines;
    std::vector<fenced_block> blocks;
    std::vector<example_marker> markers;
    std::vector<manual_example> examples;
    std::vector<std::string> problems;
};

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool starts_with(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

void read_blocks_and_markers(parsed_manual& m) {
    std::istringstream in(read_file(manual_path));
    for (std::string line; std::getline(in, line);) m.lines.push_back(line);

    const std::string open_marker = "<!-- example:";
    const std::string close_marker = "-->";
    for (std::size_t i = 0; i < m.lines.size(); ++i) {
        const std::string& line = m.lines[i];
        const int number = static_cast<int>(i) + 1;
        if (starts_with(line, "```")) {
            fenced_block block;
            block.first_line = number;
            const std::vector<std::string> info = words_of(line.substr(3));
            if (!info.empty()) block.language = info[0];
            for (std::size_t w = 1; w < info.size(); ++w) {
                if (starts_with(info[w], "file=")) block.file = info[w].substr(5);
            }
            std::size_t j = i + 1;
            while (j < m.lines.size() && m.lines[j] != "```") block.text += m.lines[j++] + "\n";
            if (j == m.lines.size()) {
                m.problems.push_back("line " + std::to_string(number) + ": fence never closed");
                return;
            }
            block.last_line = static_cast<int>(j) + 1;
            m.blocks.push_back(block);
            i = j;
        } else if (starts_with(line, open_marker)) {
            const std::size_t end = line.rfind(close_marker);
            if (end == std::string::npos || end < open_marker.size()) {
                m.problems.push_back("line " + std::to_string(number) + ": marker not closed");
                continue;
            }
            example_marker marker;
            marker.line = number;
            marker.words = words_of(line.substr(open_marker.size(), end - open_marker.size()));
            m.markers.push_back(marker);
        }
    }
}

bool only_blank_lines_between(const parsed_manual& m, int after, int before) {
    for (int n = after + 1; n < before; ++n) {
        if (m.lines[n - 1].find_first_not_of(" \t") != std::string::npos) return false;
    }
    return true;
}

bool is_output_block(const fenced_block& b) {
    return b.language == "asm" || b.language == "output";
}

// Fills m.examples from the markers and the blocks after each; `claimed`
// marks the blocks that belong to some example.
void assemble_examples(parsed_manual& m, std::vector<bool>& claimed) {
    claimed.assign(m.blocks.size(), false);
    for (std::size_t k = 0; k < m.markers.size(); ++k) {
        const example_marker& marker = m.markers[k];
        const int next_marker = k + 1 < m.markers.size() ? m.markers[k + 1].line : 1 << 30;
        const std::string where = "example at line " + std::to_string(marker.line);
        std::size_t b = 0;
        while (b < m.blocks.size() && m.blocks[b].first_line < marker.line) ++b;
        auto next_block = [&]() -> const fenced_block* {
            if (b >= m.blocks.size() || m.blocks[b].first_line > next_marker) return nullptr;
            return &m.blocks[b];
        };

        manual_example ex;
        ex.line = marker.line;
        if (marker.words.empty()) {
            m.problems.push_back(where + ": no kind");
            continue;
        }
        ex.kind = marker.words[0];
        ex.options.assign(marker.words.begin() + 1, marker.words.end());

        if (ex.kind == "usage") {
            const fenced_block* console = next_block();
            if (!console || console->language != "console") {
                m.problems.push_back(where + ": usage needs a console block");
                continue;
            }
            claimed[b] = true;
            ex.has_console = true;
            ex.expected_console = console->text;
            m.examples.push_back(ex);
            continue;
        }
        if (ex.kind != "whole" && ex.kind != "excerpt") {
            m.problems.push_back(where + ": unknown kind " + ex.kind);
            continue;
        }
        const fenced_block* source = next_block();
        if (!source || source->language != "z80" || !source->file.empty()) {
            m.problems.push_back(where + ": the source block must come first");
            continue;
        }
        claimed[b++] = true;
        ex.source = source->text;
        while (const fenced_block* extra = next_block()) {
            if (extra->language != "z80" || extra->file.empty()) break;
            claimed[b++] = true;
            ex.files.emplace_back(extra->file, extra->text);
        }
        const fenced_block* output = next_block();
        if (!output || !is_output_block(*output)) {
            m.problems.push_back(where + ": no output block after the source");
            continue;
        }
        claimed[b++] = true;
        ex.expected_output = output->text;
        const fenced_block* console = next_block();
        if (console && console->language == "console" &&
            only_blank_lines_between(m, output->last_line, console->first_line)) {
            claimed[b] = true;
            ex.has_console = true;
            ex.expected_console = console->text;
        }
        m.examples.push_back(ex);
    }
}

const parsed_manual& manual() {
    static const parsed_manual parsed = [] {
        parsed_manual m;
        if (!file_exists(manual_path)) {
            m.problems.push_back(manual_path + " is missing");
            return m;
        }
        read_blocks_and_markers(m);
        std::vector<bool> claimed;
        assemble_examples(m, claimed);
        for (std::size_t b = 0; b < m.blocks.size(); ++b) {
            const fenced_block& block = m.blocks[b];
            const bool checked_kind = block.language == "z80" || is_output_block(block) ||
                                      block.language == "console";
            if (checked_kind && !claimed[b]) {
                m.problems.push_back("line " + std::to_string(block.first_line) + ": " +
                                     block.language + " block outside an example");
            }
        }
        return m;
    }();
    return parsed;
}

// Runs the binary in a fresh directory holding the source as in.z80 and the
// example's further files.
run_result convert_with_files(const manual_example& ex) {
    if (ex.files.empty()) return convert_source(ex.source, ex.options, false);
    std::vector<std::pair<std::string, std::string>> files{{"in.z80", ex.source}};
    files.insert(files.end(), ex.files.begin(), ex.files.end());
    return run_with_files(files, ex.options);
}

// Whole lines only: the excerpt starts at the output's start or after a line end.
bool contains_lines(const std::string& output, const std::string& excerpt) {
    for (std::size_t at = output.find(excerpt); at != std::string::npos;
         at = output.find(excerpt, at + 1)) {
        if (at == 0 || output[at - 1] == '\n') return true;
    }
    return false;
}

TEST(ManualExamples, ManualIsReadable) {
    for (const std::string& problem : manual().problems) ADD_FAILURE() << problem;
    EXPECT_GE(manual().examples.size(), 10u);
}

// Test names and failure messages show where the example stands.
void PrintTo(const manual_example& ex, std::ostream* os) { *os << "line " << ex.line; }

class ManualExample : public ::testing::TestWithParam<manual_example> {};

TEST_P(ManualExample, ConvertsAsShown) {
    const manual_example& ex = GetParam();
    SCOPED_TRACE("docs/manual.md, example at line " + std::to_string(ex.line));

    if (ex.kind == "usage") {
        const std::string dir = make_temp_dir();
        std::string console;
        const int status = run_binary_in(dir, {}, console);
        fs::remove_all(dir);
        // The usage lines name the program as it was invoked.
        const std::string path = ZEDMORPH_BINARY;
        for (std::size_t at = console.find(path); at != std::string::npos;
             at = console.find(path, at)) {
            console.replace(at, path.size(), "zedmorph");
        }
        EXPECT_EQ(666 & 0xFF, status);
        EXPECT_EQ(ex.expected_console, console);
        return;
    }

    const run_result result = convert_with_files(ex);
    EXPECT_EQ(0, result.status);
    ASSERT_TRUE(result.output_exists);
    if (ex.kind == "whole") {
        EXPECT_EQ(ex.expected_output, result.output);
    } else {
        EXPECT_TRUE(contains_lines(result.output, ex.expected_output))
            << "excerpt:\n" << ex.expected_output << "output:\n" << result.output;
    }
    if (ex.has_console) {
        EXPECT_EQ(ex.expected_console, after_banner(result.console));
    }
}

std::string example_name(const ::testing::TestParamInfo<manual_example>& info) {
    return "line_" + std::to_string(info.param.line);
}

INSTANTIATE_TEST_SUITE_P(Manual, ManualExample, ::testing::ValuesIn(manual().examples),
                         example_name);

}  // namespace
}  // namespace zedmorph::test
