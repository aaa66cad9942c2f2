// The 68000 side: the source converted with `gas` and the options of the
// case, assembled and linked with the runtime, run under qemu-m68k.
#include <fstream>
#include <sstream>

#include "scratch_folder.h"
#include "cosim_run.h"

namespace cosim {
namespace {

// A converted program that loops runs into the step limit; this is the
// last resort for one that never reaches a place where it counts.
constexpr unsigned m68k_seconds = 20;

// The 68000 has no instruction cache: a byte a program stores into its own
// code is the byte that runs next. qemu translates code in blocks and, for
// this processor, notices such a store only at the end of the block; one
// instruction a block makes it exact. (The first name is qemu 7's, the
// second that of later versions.)
const std::vector<std::string> exact_self_modifying_code{"QEMU_SINGLESTEP=1", "QEMU_ONE_INSN_PER_TB=1"};

std::vector<std::string> option_words(const std::string& options)
{
    std::vector<std::string> words;
    std::stringstream split(options);
    for (std::string word; split >> word;) words.push_back(word);
    return words;
}

}  // namespace

std::string m68k_side_missing()
{
    for (const char* tool : {"m68k-linux-gnu-as", "m68k-linux-gnu-ld"})
        if (!is_on_path(tool)) return std::string(tool) + " is missing (apt-get install binutils-m68k-linux-gnu)";
    if (!is_on_path("qemu-m68k")) return "qemu-m68k is missing (apt-get install qemu-user)";
    if (!std::filesystem::exists(COSIM_RUN_SCRIPT) || !std::filesystem::exists(COSIM_RUNTIME_LIBRARY))
        return "the runtime is not built (apt-get install binutils-m68k-linux-gnu)";
    return {};
}

side_result run_m68k_side(const std::string& source_path, const std::string& options, const run_request& request)
{
    side_result result;
    if (result.skipped = m68k_side_missing(); !result.skipped.empty()) return result;
    scratch_folder folder;
    const auto keys_path = (folder.path / "keys").string();
    std::ofstream(keys_path) << request.keys;
    std::vector<std::string> argv{COSIM_RUN_SCRIPT, source_path};
    for (auto& word : option_words(options)) argv.push_back(word);
    for (auto& word : run_arguments(request, keys_path)) argv.push_back(word);
    process_options emulator;
    emulator.environment = exact_self_modifying_code;
    emulator.seconds = m68k_seconds;
    process_result run = run_command(argv, emulator);
    result.status = run.status;
    result.output = run.out;
    result.message = run.err;
    return result;
}

}  // namespace cosim
