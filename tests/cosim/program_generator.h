// Random straight-line Z80 programs over the forms the converter translates,
// with conditional jumps that read the flags they leave.
#pragma once

#include "cosim_case.h"

namespace cosim {

// The same seed gives the same program on every machine.
cosim_case generate_program(unsigned seed);

}  // namespace cosim
