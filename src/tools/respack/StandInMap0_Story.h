#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// The king's dirt square in the fields north of the mountains (tiles x 444 to 456, y 264 to 276), where the stand-in king waits.
void standInMap0_Story(cMapFileWriter& m);

} // namespace respack
