// Map loading and the post-load sequence.
#include <fmt/format.h>
#include <vector>

#include "ambience/cCloud_2DRPG.h"
#include "ambience/cWeatherManager.h"
#include "core/cDifficultySettings.h"
#include "core/cGameSettings.h"
#include "core/cResetManager.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "ui/cGUIManager.h"
#include "world/DBMap.h"
#include "world/cCamera.h"
#include "world/cLOSManager.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"

bool cMapManager::loadMap(int mapIndexIn, bool doPostLoadIn, float tileXIn, float tileYIn, bool ignoreRoguelikeIn) {
    (void)ignoreRoguelikeIn; // generated roguelike floors take over here once the roguelike mode exists
    // A map index from a save or an action is refused before it indexes anything.
    cMapData* row = DBMap::getSafe(mapIndexIn);
    if (!row) {
        cUtil::log(fmt::format("MAP LOAD REFUSED! Map index {} has no row in the map table", mapIndexIn));
        return false;
    }
    mCurrentMapIndex = mapIndexIn;
    mCurrentMapData = row;
    // Live objects are released before the lists they point into are emptied; the reset does both.
    cResetManager::reset_PrepareForNewMapLoad(row->mDifficultySettings);
    return loadMap_BinaryReader(mapIndexIn, doPostLoadIn, tileXIn, tileYIn);
}

bool cMapManager::loadMap_BinaryReader(int mapIndexIn, bool doPostLoadIn, float tileXIn, float tileYIn) {
    mLaddersOnMap_Total = 0;
    pf::Stopwatch watch;
    watch.start();
    // One buffer for the run: a map file is read into the same memory every time.
    static std::vector<uint8_t> bytes;
    bytes.clear();
    if (!pf::Resources::loadBytes(mapResourcePath(mapIndexIn), bytes)) {
        cUtil::log(fmt::format("COULD NOT OPEN MAP INDEX={}", mapIndexIn));
        return false;
    }
    const LoadResult result = loadMap_FromBytes(mapIndexIn, bytes.data(), bytes.size());
    watch.stop();
    const bool ok = result == LoadResult::Loaded;
    // A file of another version is skipped as the reader always did: the post-load sequence still runs on
    // what the previous map left. A file that breaks the format leaves an empty map instead.
    if (ok || result == LoadResult::WrongVersion) {
        cUtil::log(fmt::format("MAP LOADED! Time={}", static_cast<int64_t>(watch.elapsedMs())));
        if (doPostLoadIn) postLoadProcess(tileXIn, tileYIn, false);
    }
    return ok;
}

void cMapManager::postLoadProcess(float tileXIn, float tileYIn, bool isFromRoguelikeIn) {
    if (!isFromRoguelikeIn) {
        for (int i = 0; i < mCarryOverEntityList_Total; ++i) {
            cEntity* e = mCarryOverEntityList[static_cast<size_t>(i)];
            if (!e || !e->mMapPosition) continue;
            // -1000 keeps where the fade's fulfil step put them; they only move onto this map.
            if (tileXIn == TILEPOSITION_KEEPCARRIEDENTITIES || tileYIn == TILEPOSITION_KEEPCARRIEDENTITIES) {
                e->mMapPosition->mMapIndex = mCurrentMapIndex;
                continue;
            }
            e->mMapPosition->set(tileXIn, tileYIn, mCurrentMapIndex);
            e->setOrmetPosition(e->mMapPosition->getOrmetPosition());
        }
    }
    cCamera::followTarget_TeleportToInstantly(false);
    cLOSManager::bake_VisibleBlockMap();
    // The map load ends with a full redraw around the camera.
    cMapPresenter::sync_Main(false);
    const cMapData* map = mCurrentMapData;
    if (map) cWeatherManager::state_SyncFromMapOrLevelLoad(map->mWeatherVisible);
    if (map) cCloud_2DRPG::initFromMapLoad(map->mCloud_2DRPG_BehaviourType);
    cPlayer::staticContainer_ResetInputManagersAndInteractions();
    cGUIManager::closeAllFromMapChange();
    // The music, light, places, characters and minimap join this sequence as they arrive.
}
