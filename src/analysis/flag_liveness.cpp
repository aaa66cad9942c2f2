#include "analysis/flag_liveness.h"

namespace zedmorph {

void analyze_flags() {}

}  // namespace zedmorph
