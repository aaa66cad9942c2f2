// Rewrites a TI-85 shell source (the dialect the converter reads) into the
// dialect of the pasmo assembler, so that the same file runs on a Z80.
#pragma once

#include <cstdint>
#include <string>

namespace cosim {

// Where the harness assembles a program: its labels then hold the same Z80
// addresses as the converted program's labels, and PROGRAM_ADDR holds 0.
// A program that reads PROGRAM_ADDR is assembled at its own origin instead
// and loaded here, as the shell loads it: PROGRAM_ADDR then holds this
// address less the origin (the symbol load_symbol of the assembly).
inline constexpr std::uint16_t program_origin = 0x9000;
inline constexpr const char* load_symbol = "cosim__load";

// The label the rewrite puts before the first instruction: execution starts
// there, past a title string and other leading data.
inline constexpr const char* start_label = "cosim__start";

struct pasmo_source {
    std::string text;
    std::string error;  // empty when the source could be read
};

// `path` names the source; include files are looked up beside it first, then
// in the current directory, as the converter does.
pasmo_source rewrite_for_pasmo(const std::string& path);

}  // namespace cosim
