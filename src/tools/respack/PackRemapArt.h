#pragma once

#include "tools/respack/AtlasTable.h"

namespace respack {

// The GUI pictures of the joypad assignment window and the gamepad remap wizard: column panels, the pad
// icon with its shake frames and glow ring, and the controller's body, boxes and highlight.
void addRemapRegions(AtlasSpec& guiAtlasIn);

} // namespace respack
