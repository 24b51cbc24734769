#include "tools/respack/StandInMap_Saves.h"

#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectTemplates.h"
#include "world/cTerrainData.h"

namespace respack {

void standInMap1_NewGameStart(cMapFileWriter& m) {
    // A stone room of 17 x 13 tiles centred on the start tile.
    m.fillRect(NEWGAME_CELLAR_X - NEWGAME_CELLAR_REACH_X, NEWGAME_CELLAR_Y - NEWGAME_CELLAR_REACH_Y,
               NEWGAME_CELLAR_X + NEWGAME_CELLAR_REACH_X, NEWGAME_CELLAR_Y + NEWGAME_CELLAR_REACH_Y,
               static_cast<uint8_t>(DBTerrainBH::rFloorStone1->mIndexInContainer));
    // The way up to the world map, a few steps north of the start.
    m.addObject(DBMapObjectBH::rLadder_Wood_U->mIndexInContainer, NEWGAME_CELLAR_X + 0.5f, NEWGAME_CELLAR_Y - 4.5f,
                false, -1, 0);
}

void standInMap0_CompanionTile(cMapFileWriter& m) {
    m.fillRect(345, 532, 349, 536, static_cast<uint8_t>(DBTerrainBH::rDirt->mIndexInContainer));
}

} // namespace respack
