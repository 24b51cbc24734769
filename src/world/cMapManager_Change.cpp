// Map changes behind a fade: the request, and its fulfilment when the screen is black.
#include <fmt/format.h>
#include <memory>
#include <utility>

#include "ambience/cAudioMusic.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/DBCharacter.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "text/cLanguage.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"
#include "world/cMapPictures.h"

void cMapManager::loadMap_RequestWithFade(float tileXIn, float tileYIn, int mapIndexIn, float fadeSpeedMultIn) {
    mChangingMapWithFade_TargetMapPosition = std::make_unique<cMapPosition>(tileXIn, tileYIn, mapIndexIn);
    // The new map's picture decodes while the screen fades, and its rows of the grid are taken in, from the next
    // frame on.
    mPrepareAhead_MapIndex = mapIndexIn;
    mPrepareAhead_RequestFrame = pf::Time::frameCount();
    // The screen always fades at speed 1; the multiplier is the music's.
    cFadeManager::request_FadeToBlack(
        1.0f,
        std::make_shared<cAction>(cActionManager::GAME_RPG_CHANGEMAPREQUESTFULFIL, 0, 0.0f, nullptr, 0, 1.0f, nullptr),
        nullptr, false);
    cAudioMusic::fade_RequestFadeToSilent(false, fadeSpeedMultIn * 1.3f);
}

void cMapManager::prepareAhead_Update() {
    if (mPrepareAhead_MapIndex < 0 || pf::Time::frameCount() <= mPrepareAhead_RequestFrame) return;
    const int32_t mapIndex = std::exchange(mPrepareAhead_MapIndex, -1);
    cMapPictures::prefetch(mapIndex);
    prepareRowsFor(mapIndex);
}

bool cMapManager::loadMap_RequestWithFade_Fulfil() {
    // A load that comes before the map's update started them reads the picture and takes the rows itself.
    mPrepareAhead_MapIndex = -1;
    if (!mChangingMapWithFade_TargetMapPosition) return false;
    const cMapPosition target = *mChangingMapWithFade_TargetMapPosition;
    mChangingMapWithFade_TargetMapPosition.reset();
    DBCharacter::setCharacterMapPositionsBasedOnPlaceholders_FromAboutToBeUnloaded_OrGameSave();
    for (int i = 0; i < mCarryOverEntityList_Total; ++i) {
        cEntity* e = mCarryOverEntityList[static_cast<size_t>(i)];
        if (!e) continue;
        e->setOrmetPosition(target.getOrmetPosition());
        if (e->mPlayerData) e->mPlayerData->mLastKnownSafePosition.set(target);
        // Arriving cancels what the entity was doing, its animation track included.
        e->resetFromJustTeleported(true);
    }
    if (loadMap(target.mMapIndex, true, TILEPOSITION_KEEPCARRIEDENTITIES, TILEPOSITION_KEEPCARRIEDENTITIES, false))
        return true;

    // Never leave the players standing in the stale terrain of a map that did not load.
    mLastLoadFailureMessage = cLanguage::MAPCHANGE_FAILED_BACKTOSTART(target.mMapIndex);
    cUtil::log(fmt::format("MAP CHANGE FAILED! Map={}: back to the spawn on map {}", target.mMapIndex,
                           mFallbackSpawn.mMapIndex));
    cVisualLogManager::addGeneric(mLastLoadFailureMessage);
    for (int i = 0; i < mCarryOverEntityList_Total; ++i)
        if (cEntity* e = mCarryOverEntityList[static_cast<size_t>(i)])
            e->setOrmetPosition(mFallbackSpawn.getOrmetPosition());
    loadMap(mFallbackSpawn.mMapIndex, true, mFallbackSpawn.mX, mFallbackSpawn.mY, false);
    return false;
}
