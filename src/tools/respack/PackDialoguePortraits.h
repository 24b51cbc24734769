#pragma once

#include "tools/respack/AtlasTable.h"

namespace respack {

// The dialogue box's portraits, for its portrait switch: one per speaking character row and variation (plain,
// sad, thinking), each labelled with the character's name and the variation, under the names the box looks up.
void addDialoguePortraitRegions(AtlasSpec& guiAtlasIn);

} // namespace respack
