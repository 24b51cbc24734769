#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The meadow east of the north fields (tiles 240 to 300, 120 to 165): wild creatures weak enough for a new
// capturer's bait and snares.
void standInMap0_Party(cMapFileWriter& m);

} // namespace respack
