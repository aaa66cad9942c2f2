// Runs an assembled shell program on a Z80 inside the TI-85 model, the way a
// converted program runs on the 68000 runtime: same keys, same step limit,
// same text at the end.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "z80_assembler.h"

namespace cosim {

struct run_request {
    std::string keys;  // the key script, key names one a line
    unsigned long step_limit = 10'000'000;
    bool write_state = false;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> dumps;  // start, length
};

struct run_outcome {
    int status = 0;
    std::string output;   // what the program writes on standard output
    std::string message;  // the one line for standard error, empty at a clean end
    // The clock periods of the program's own instructions; the system calls
    // and shell entries, which the model stands in for, take none.
    unsigned long long t_states = 0;
    // Of those, the ones of ldir and lddr, whose work the 68000 runtime's
    // library does.
    unsigned long long block_move_t_states = 0;
};

// Exit statuses of a run that does not end cleanly.
inline constexpr int status_bad_keys = 5;  // as the 68000 runtime's STATUS_BAD_KEYS
inline constexpr int status_out_of_keys = 2;
inline constexpr int status_step_limit = 3;
// A jump or call into the ROM, or a restart the model does not answer: as the
// 68000 runtime's STATUS_OUTSIDE.
inline constexpr int status_rom_stop = 4;

run_outcome run_on_z80(const z80_image& image, const run_request& request);

}  // namespace cosim
