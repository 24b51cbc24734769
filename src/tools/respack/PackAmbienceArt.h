#pragma once

#include "tools/respack/AtlasTable.h"

namespace respack {

// The ambience art in the game's ambience atlas: soft cloud and fog blobs ("ambience_Cloud_000", ...,
// "ambience_Fog_000", ...) and the soft radial light sprites the lights cut into the dark ("light_Torch",
// "light_Candle", "light_Col_0" to "light_Col_7").
void addAmbienceRegions(AtlasSpec& atlasIn);

} // namespace respack
