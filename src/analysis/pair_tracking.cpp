#include "analysis/pair_tracking.h"

namespace zedmorph {

void track_register_pairs() {}

}  // namespace zedmorph
