#pragma once

#include "tools/respack/AtlasTable.h"

namespace respack {

// The options window's pictures: a check box's well and its lit toggle, a slider's track and its knob.
void addOptionsRegions(AtlasSpec& guiAtlasIn);

} // namespace respack
