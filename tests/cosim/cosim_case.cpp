#include "cosim_case.h"

#include <cstdio>

namespace cosim {

const std::vector<std::string>& code_option_sets()
{
    static const std::vector<std::string> sets{"", "turbo", "exs", "smc1", "smc2", "smc1 smc2", "fast", "fast turbo"};
    return sets;
}

const std::vector<std::string>& smc_option_sets()
{
    static const std::vector<std::string> sets{"smc1 smc2", "smc1 smc2 turbo", "smc1 smc2 fast"};
    return sets;
}

namespace {

// Every register starts known, on both machines; the flags start as `xor a`
// leaves them (zero set, carry and sign clear).
constexpr const char* prologue =
    "        ld bc,0\n"
    "        ld de,0\n"
    "        ld hl,0\n"
    "        ld ix,0\n"
    "        ld iy,0\n"
    "        xor a\n";

// Each flag becomes a byte, 1 or 0, through a conditional jump: the 68000
// flag layout differs from the Z80's, the conditions do not. A is kept.
std::string flag_probes(const std::string& probes)
{
    struct probe {
        char flag;
        const char* jump;
    };
    std::string code = "        ld (probe_a),a\n";
    int slot = 0;
    for (probe p : {probe{'z', "jr z"}, probe{'c', "jr c"}, probe{'s', "jp m"}}) {
        ++slot;
        if (probes.find(p.flag) == std::string::npos) continue;
        const std::string label = std::string("probe_") + p.flag;
        code += "        ld a,1\n        " + std::string(p.jump) + "," + label + "\n        ld a,0\n" + label +
                ":\n        ld (probe+" + std::to_string(slot - 1) + "),a\n";
    }
    return code + "        ld a,(probe_a)\n";
}

}  // namespace

std::string case_source(const cosim_case& c)
{
    char equates[160];
    std::snprintf(equates, sizeof equates, "ram = $%04X\nprobe = $%04X\nprobe_a = $%04X\n", scratch_address,
                  probe_address, probe_address + probe_length);
    std::string source = "; " + c.name + "\n" + equates + "        .org 0\n" + prologue + c.code;
    if (!source.empty() && source.back() != '\n') source += '\n';
    if (!c.probes.empty()) source += flag_probes(c.probes);
    // With no keys in the script, halt ends the run on both machines.
    source += "        halt\n" + c.tail;
    if (!source.empty() && source.back() != '\n') source += '\n';
    return source;
}

bool marked_inherent(const cosim_case& c) { return c.mark.starts_with("inherent:"); }
bool marked_differs(const cosim_case& c) { return c.mark.starts_with("differs:"); }

}  // namespace cosim
