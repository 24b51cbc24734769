#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The king's dirt square east of the town (tiles x 420 to 480, y 250 to 300), where the stand-in king waits.
void standInMap0_Story(cMapFileWriter& m);

} // namespace respack
