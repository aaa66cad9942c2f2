// libFuzzer target: one whole run, in-process and from a clean state, with
// the input bytes as the source file. The first byte picks the options.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/output.h"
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
};

std::string source_path() {
    static std::string path = [] {
        char name[] = "/tmp/zedmorph-fuzz-XXXXXX";
        int fd = mkstemp(name);
        if (fd < 0) std::abort();
        close(fd);
        return std::string(name);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::string>& options = option_sets[data[0] % option_sets.size()];
    const std::string path = source_path();
    std::FILE* source = std::fopen(path.c_str(), "wb");
    if (!source) std::abort();
    std::fwrite(data + 1, 1, size - 1, source);
    std::fclose(source);

    std::vector<std::string> args{"zedmorph", path, "/dev/null"};
    args.insert(args.end(), options.begin(), options.end());
    static std::FILE* quiet = std::fopen("/dev/null", "w");
    zedmorph::console_file = quiet;
    zedmorph::run_zedmorph(args);
    return 0;
}
