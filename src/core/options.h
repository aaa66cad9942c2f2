// The command-line options of one run. Filled by the driver before parsing,
// read-only afterwards.
#pragma once

namespace zedmorph {

enum run_mode { MODE_CONVERT = 0, MODE_DEBUG = 1, MODE_CLEANUP = 2 };

// The writer keeps its own record of how far the hack has got.
enum hack_state { HACK_OFF = 0, HACK_ARMED = 1 };

struct option_set {
    run_mode mode = MODE_CONVERT;
    int original_lines = 1;
    int exs = 0;
    int smc1 = 0;
    int smc2 = 0;
    int turbo = 0;
    int nocase = 0;  // names match regardless of case
    int gas = 0;  // spelled for GNU as in MRI mode
    hack_state zkart3dhack = HACK_OFF;
    int strict = 0;  // any warning makes the exit status 1
    int line_map = 0;  // also write the line map beside the output
    int fast = 0;  // faster forms for the same program
};

inline option_set options;

}  // namespace zedmorph
