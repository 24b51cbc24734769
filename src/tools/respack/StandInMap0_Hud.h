#pragma once

#include "tools/respack/cMapFileWriter.h"

namespace respack {

// Two chests in the fields north of the mountains (tiles x 120-165, y 210-230), where the chest runs open one.
void standInMap0_Hud(cMapFileWriter& m);

} // namespace respack
