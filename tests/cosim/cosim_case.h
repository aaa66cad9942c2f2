// One co-simulation case: a Z80 routine that ends in halt, run on the Z80
// and, converted under one option set, on the 68000; the screens, the
// registers, the scratch memory and the probed flags must come out the same.
//
// A case leaves no program label's address in a register or in the scratch
// memory: the converted program's labels lie in its own, longer code, so
// only what the routine computes can be compared, not where its code is.
#pragma once

#include <string>
#include <vector>

namespace cosim {

struct cosim_case {
    std::string name;
    // Empty, or one marked line: "inherent: why" for a difference the 68000
    // cannot avoid, "differs: why" for one the translation does not mend yet.
    std::string mark{};
    std::string code{};  // runs after the prologue, before the flag probes
    std::string tail{};  // after the end of the routine: subroutines and data
    std::vector<std::string> option_sets{};  // empty: every set that changes code
    std::string probes = "zcs";  // the flags read at the end: zero, carry, sign
};

// The option sets that change the code the converter writes.
const std::vector<std::string>& code_option_sets();
// Self-modifying code is promised only under both smc options.
const std::vector<std::string>& smc_option_sets();

// RAM that the cases use freely, and where the probes leave the flags.
inline constexpr unsigned scratch_address = 0x8D00;
inline constexpr unsigned scratch_length = 0x20;
inline constexpr unsigned probe_address = 0x8DF0;
inline constexpr unsigned probe_length = 3;

// The whole source of the case: equates, prologue, code, probes, halt, tail.
std::string case_source(const cosim_case& c);

bool marked_inherent(const cosim_case& c);
bool marked_differs(const cosim_case& c);

}  // namespace cosim
