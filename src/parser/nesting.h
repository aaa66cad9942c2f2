// Bounds on what one source can make the parser do. Include files and macro
// uses nest by recursion; without bounds a file that includes itself, or a
// macro whose expansion uses it again, would never end, and one that does so
// twice over would grow its work exponentially.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "core/regular_file.h"

namespace zedmorph {

// Include files open inside one another, the input file not counted.
inline constexpr int max_include_depth = 32;
// Include files followed in one run, so that a file including itself
// several times over cannot multiply its reads 32 levels deep.
inline constexpr int max_includes_followed = 1024;
// Macro expansions under way inside one another.
inline constexpr int max_expansion_depth = 64;
// Bytes of macro expansion text one run may make: a fixed allowance plus a
// multiple of the source bytes read so far. A source whose every line uses
// a macro of a thousand bytes stays below it; expansions that multiply
// themselves at every level reach it.
inline constexpr std::size_t base_expansion_allowance = std::size_t{1} << 18;
inline constexpr std::size_t expansion_allowance_per_source_byte = 256;
// Statements that macro expansions may make in one run, in the same way:
// every statement becomes an item kept until the output is written, so the
// items, not only the text, must stay in proportion to the source.
inline constexpr std::size_t base_statement_allowance = std::size_t{1} << 17;
inline constexpr std::size_t statement_allowance_per_source_byte = 16;
// Steps that the conditions of #if may take in one run, in the same way: a
// condition that reads a long define costs as much as that define, however
// many conditions read it.
inline constexpr std::size_t base_condition_steps = std::size_t{1} << 17;
inline constexpr std::size_t condition_steps_per_source_byte = 16;
// Bytes that include files read again may bring in one run: a fixed
// allowance plus a multiple of the bytes of the input file read so far and
// of every other file read once, so that a file including itself over and
// over is read a few times, not a thousand. The first reading of a file
// costs nothing: it is source like the input file.
inline constexpr std::size_t base_include_allowance = std::size_t{1} << 16;
inline constexpr std::size_t include_allowance_per_input_byte = 16;

struct parse_nesting {
    int include_depth = 0;
    int includes_followed = 0;
    int expansion_depth = 0;
    std::size_t source_bytes = 0;
    std::size_t input_file_bytes = 0;  // of source_bytes, from the input file
    std::size_t expansion_bytes = 0;
    std::size_t expansion_statements = 0;
    std::size_t condition_steps = 0;
    // The defines whose replacement overran the allowance, while the macro
    // table has made `overruns_table_changes`.
    std::unordered_set<const void*> define_overruns;
    std::uint64_t overruns_table_changes = 0;
    std::size_t include_bytes = 0;     // of files read again
    std::size_t first_read_bytes = 0;  // of include files read for the first time
    std::vector<file_identity> files_read;
};

inline parse_nesting nesting;

// Expansion text that may still be made in this run.
std::size_t expansion_allowance();

// Whether expansions may make `count` more statements in this run.
bool statements_allowed(std::size_t count);

// Steps that conditions may still take in this run.
std::size_t condition_step_allowance();

// Whether the include file `file` of `bytes` may be read now; counts it
// when it may.
bool include_allowed(std::FILE* file, std::size_t bytes);

}  // namespace zedmorph
