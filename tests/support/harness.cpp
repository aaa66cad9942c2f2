/*
 * Runs the converter on a source written as in.z80 into a new temporary directory, then collects
 * the exit status, the console text and out.asm if it was made, and removes the directory
 * afterwards. The run happens either inside this process, through run_zedmorph with console_file
 * pointed at a temporary file, or as the built binary started in that directory. after_banner and
 * convert_body then cut the fixed banner, and the header and footer, from what a run gives.
 */
#include "support/harness.h"

#include "support/process.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/output.h"
#include "core/version.h"
#include "driver/driver.h"

namespace zedmorph::test {

namespace fs = std::filesystem;

streams run_binary_with_streams(const std::string& dir, const std::vector<std::string>& args,
                               const std::string& input) {
    process_result run = run_process(ZEDMORPH_BINARY, args, dir, input);
    return {run.status, std::move(run.out), std::move(run.err)};
}

int run_binary_in(const std::string& dir, const std::vector<std::string>& args,
                  std::string& console) {
    // The binary gets no standard input, and only its standard output becomes the console; its
    // error stream is dropped here.
    streams run = run_binary_with_streams(dir, args, "");
    console = run.out;
    return run.status;
}

run_result convert_source(const std::string& source, const std::vector<std::string>& options,
                          bool in_process) {
    std::string dir = make_temp_dir();
    std::string in = dir + "/in.z80";
    std::string out = dir + "/out.asm";
    write_file(in, source);
    run_result result;
    if (in_process) {
        // In process, the arguments start with a program name and use full paths, as a command
        // line would. The binary, in contrast, runs inside dir, so the relative names on 802 reach
        // the same files.
        std::vector<std::string> args{"zedmorph", in, out};
        args.insert(args.end(), options.begin(), options.end());
        std::FILE* console = std::tmpfile();
        // The previous console_file is restored after the run, so output after this call goes
        // where it went before.
        std::FILE* saved = console_file;
        console_file = console;
        result.status = run_zedmorph(args);
        console_file = saved;
        // Flushing before rewinding puts all buffered console text in the file before it is read
        // back.
        std::fflush(console);
        std::rewind(console);
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, console)) > 0) {
            result.console.append(buffer, n);
        }
        std::fclose(console);
    } else {
        std::vector<std::string> args{"in.z80", "out.asm"};
        args.insert(args.end(), options.begin(), options.end());
        result.status = run_binary_in(dir, args, result.console);
    }
    // A failed run may leave no out.asm; output then stays empty and output_exists false.
    result.output_exists = file_exists(out);
    if (result.output_exists) result.output = read_file(out);
    fs::remove_all(dir);
    return result;
}

// Always runs the binary; among the files, one named in.z80 is the source, since the arguments
// name it.
run_result run_with_files(const std::vector<std::pair<std::string, std::string>>& files,
                          const std::vector<std::string>& options) {
    const std::string dir = make_temp_dir();
    for (const auto& [name, content] : files) write_file(dir + "/" + name, content);
    std::vector<std::string> args{"in.z80", "out.asm"};
    args.insert(args.end(), options.begin(), options.end());
    run_result run;
    run.status = run_binary_in(dir, args, run.console);
    run.output_exists = file_exists(dir + "/out.asm");
    if (run.output_exists) run.output = read_file(dir + "/out.asm");
    fs::remove_all(dir);
    return run;
}

std::string after_banner(const std::string& console) {
    std::string banner = "Zedmorph version ";
    banner += zedmorph_version;
    banner += " - Z-80 assembly Source converter\n\nCopyright (c) 2026 the Zedmorph authors\n\n";
    // If the exact banner is missing, the whole console comes back behind a marker, so a
    // comparison fails and shows the text.
    if (console.compare(0, banner.size(), banner) != 0) return "<no banner>" + console;
    return console.substr(banner.size());
}

std::string convert_body(const std::string& source, const std::vector<std::string>& options) {
    std::vector<std::string> with_options(options);
    with_options.push_back("nooriginal");
    std::string text = convert_source(source, with_options).output;
    // Header: the title line, EXACT_STACK with exs, the INCLUDE line.
    std::istringstream lines(text);
    std::string line;
    std::string body;
    bool in_body = false;
    while (std::getline(lines, line)) {
        if (!in_body) {
            if (line.find("INCLUDE") != std::string::npos) in_body = true;
            continue;
        }
        // The body ends at the first EVEN or program_end: line, so nothing after it is kept.
        if (line == "        EVEN" || line == "program_end:") break;
        body += line + "\n";
    }
    return body;
}

}  // namespace zedmorph::test
