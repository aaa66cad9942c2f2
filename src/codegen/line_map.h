// The line map: for each stretch of the output file, the source file and
// line it was written for, so that a tool can name the Z80 source line of
// an assembler message or of an address in the assembled program.
//
// The map is a text file. A first line "# zedmorph line map: output line,
// source line, source file" is followed by one line per stretch,
// "OUTPUT SOURCE FILE": the stretch's first output line, the source line
// (0, with FILE "-", for output that comes from no source line: the header,
// the footer) and the file as the warnings name it (the rest of the line).
// The stretches follow each other in output order; each lasts up to the
// next.
#pragma once

#include <string>

#include "core/source_origin.h"

namespace zedmorph {

// Starts counting the output's lines; the map is kept from here on.
void start_line_map();

// The items written from now on come from origin.
void note_output_origin(source_origin origin);

// The map so far, as text; empty when no map is kept.
std::string line_map_text();

// Stops counting and forgets the map.
void reset_line_map();

}  // namespace zedmorph
