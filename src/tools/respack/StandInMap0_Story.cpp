/*
 * Fills a square of 13 by 13 tiles with dirt, or changes nothing when the dirt row is null.
 */
#include "tools/respack/StandInMap0_Story.h"

#include "content/DBTerrainBH.h"
#include "world/cTerrainData.h"

namespace respack {

void standInMap0_Story(cMapFileWriter& m) {
    if (!DBTerrainBH::rDirt) return;
    const auto ground = static_cast<uint8_t>(DBTerrainBH::rDirt->mIndexInContainer);
    m.fillRect(444, 264, 456, 276, ground);
}

} // namespace respack
