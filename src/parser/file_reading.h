// The state of one source file while it is read: its open conditional
// branches and whether its ".end" has been met. Include files nest, each with
// a state of its own, so that a branch or an end never reaches past its file.
#pragma once

#include <string>
#include <vector>

#include "core/source_origin.h"

namespace zedmorph {

struct conditional_level {
    bool active = true;         // its lines are read
    bool parent_active = true;  // the lines around it are read
    bool branch_taken = false;  // a branch of it has been read already
    bool in_else = false;
    source_origin opened;
    std::string text;  // the opening directive, for the warnings
};

struct file_reading {
    std::vector<conditional_level> conditionals;
    bool ended = false;
};

// The file being read; none outside parse_file.
inline file_reading* current_file = nullptr;

}  // namespace zedmorph
