// libFuzzer target: one whole run, in-process, in memory and from a clean
// state, with the input bytes as the source. The first byte picks the file
// names and the options.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

namespace {

const std::vector<std::vector<std::string>> option_sets = {
    {"debug"},
    {"cleanup"},
    {},
    {"exs", "turbo", "smc1", "smc2"},
    {"zkart3dhack"},
    {"nooriginal"},
    {"gas"},
    {"gas", "turbo", "exs", "smc1"},
    {"nocase"},
    {"nocase", "exs", "smc2"},
    {"strict"},
    {"gas", "nocase"},
    {"gas", "nocase", "strict", "smc2"},
};

// Standard input and output, or files by name.
const std::vector<std::vector<std::string>> file_names = {
    {"zedmorph", "in.z80", "out.asm"},
    {"zedmorph", "-", "-"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::string>& options = option_sets[data[0] % option_sets.size()];
    std::vector<std::string> args = file_names[(data[0] / option_sets.size()) % file_names.size()];
    args.insert(args.end(), options.begin(), options.end());
    const std::string_view source(reinterpret_cast<const char*>(data + 1), size - 1);
    zedmorph::run_zedmorph_in_memory(args, source);
    return 0;
}
