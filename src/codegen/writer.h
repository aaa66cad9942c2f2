// Convert mode's output: header, every item in list order (instructions
// through the translator), footer.
#pragma once

namespace zedmorph {

void write_program();

}  // namespace zedmorph
