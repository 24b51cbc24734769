#pragma once

#include "tools/respack/AtlasTable.h"

namespace respack {

// The main menu's GUI pictures: the backdrop scene and its edge gradients, the save slot's frame, focus cursor
// and two completion marks.
void addMainMenuRegions(AtlasSpec& guiAtlasIn);

} // namespace respack
