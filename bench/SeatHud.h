#pragma once

#include <memory>

#include "GuiRoot.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "story/DBPOI.h"
#include "text/cLanguage.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "world/DBMap.h"
#include "world/cMapData.h"

namespace benchsupport {

// The first seat steering a hero inside a town of the overworld, with the minimap on the pack's overworld
// picture and the seat's statistics panel, on a 1280 x 720 GUI root.
struct SeatHud {
    std::unique_ptr<cPlayer> seat = std::make_unique<cPlayer>(0);
    cEntity hero;
    cMapData overworld;
    cPOIData town;
    cWindow_Minimap* minimap = nullptr;
    cWindow_PlayerStats* stats = nullptr;

    void show() {
        guiRoot1280(true);
        cPlayer::mMainPlayer = seat.get();
        hero.setAsPlayer();
        hero.mPlayerData->mPlayerName = "Ysolde";
        seat->mCurrentlyControllingEntity = &hero;
        overworld.mBaseType = DBMap::BASETYPE_OVERWORLD;
        minimap = cWindow_Minimap::createInScene();
        minimap->setFromMapIndex(&overworld);
        town.setLanguage(cLanguage::lang("Ashwick", "", ""));
        town.mProsperityData = std::make_unique<cProsperityData>();
        DBPOI::mCurrentlyInsideRegion = &town;
        stats = cWindow_PlayerStats::createInScene(false);
        stats->setActive(true, false);
    }
};

} // namespace benchsupport
