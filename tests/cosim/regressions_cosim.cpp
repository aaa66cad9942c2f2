// Differences the co-simulation found, each cut down to the few lines that
// show it; they stay here once mended.
#include "cosim_suite.h"

namespace {

const std::vector<cosim::cosim_case> regressions{
    // Flag liveness counted inc sp and dec sp as flag writers, so the flags
    // of the xor were not saved for the probes.
    {.name = "flags_across_inc_dec_sp",
     .code = R"(
        xor a
        inc sp
        dec sp
)"},
    // From a generated program: the carry of add hl,rr read after an inc of
    // another register.
    {.name = "carry_of_add_hl_across_inc",
     .code = R"(
        ld hl,$F000
        ld bc,$2000
        add hl,bc
        inc e
)",
     .probes = "c"},
    // A store into the operand of the very next instruction: the patched
    // byte must be the one that runs (the emulator is told to translate one
    // instruction at a time, as the 68000 has no instruction cache).
    {.name = "patch_of_the_next_instruction",
     .code = R"(
        ld a,$3C
        ld (next+1),a
next:   ld c,$01
)",
     .option_sets = cosim::smc_option_sets()},
};

}  // namespace

COSIM_TABLE(regressions, regressions);
