// What the crafting run tests stand up alike: the main seat with its window set, a station map object its
// interaction finder knows, and frames that drive the crafting activity and the crafting window together.
#pragma once

#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/ItemsFixture.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cWindow_Crafting.h"
#include "saves/cGameSaveManager.h"
#include "story/cInteractionManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapPosition.h"

namespace craftstand {

constexpr float FRAME = 1.0f / 60.0f;

// Seats the world's hero as the main player with its window set, and gives its interaction finder the station: an
// interactive object of this type at this position. Answers the seat's window set.
inline cPlayerWindowCollection* seatBesideStation(itemsfixture::ItemWorld& worldIn, cMapObject& stationIn,
                                                  cMapObjectData& typeIn, cMapPosition& positionIn,
                                                  cInteractionManager& finderIn) {
    cGameSaveManager::mPlayerEntitiesInGameSave[0] = &worldIn.hero;
    worldIn.seat->mIsActive_ = true;
    cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
    cPlayerWindowCollection* set = cPlayerWindowCollection::staticContainer_GetForPlayer(worldIn.seat);
    worldIn.seat->mPlayerWindow = set;
    stationIn.mMapObjectData = &typeIn;
    stationIn.mMapPosition = &positionIn;
    typeIn.mIsInteractive = true;
    finderIn.mBelongToEntity = &worldIn.hero;
    worldIn.hero.mPlayerData->mInteractionManager = &finderIn;
    return set;
}

// Undoes the seat and every craft left running.
inline void leaveStation() {
    cGameSaveManager::mPlayerEntitiesInGameSave.fill(nullptr);
    cRecipeActivity::resetAllForTest();
}

inline void runFrames(cWindow_Crafting* windowIn, float secondsIn) {
    for (float t = 0; t < secondsIn; t += FRAME) {
        cRecipeActivity::updateStaticWithDelta(FRAME);
        windowIn->updateWithDelta(FRAME);
    }
}

} // namespace craftstand
