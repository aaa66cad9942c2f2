#include "codegen/writer.h"

#include "codegen/families.h"

namespace zedmorph {

void write_program() { nc_label_counter = 0; }

}  // namespace zedmorph
