// Map loading and the post-load sequence.
#include <fmt/format.h>
#include <vector>

#include "ambience/cAudioMusic.h"
#include "ambience/cCloud_2DRPG.h"
#include "ambience/cLightManager.h"
#include "ambience/cTimeOfDayManager.h"
#include "ambience/cWeatherManager.h"
#include "app/api/cResetManager.h"
#include "core/cDifficultySettings.h"
#include "core/cGameSaveParty.h"
#include "core/cGameSettings.h"
#include "core/cStepTrace.h"
#include "core/cUtil.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_PortalPersonal.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cRandomMiniBoss.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChangerBH.h"
#include "story/DBPOI.h"
#include "story/cInteractionManager.h"
#include "story/cPOIData.h"
#include "ui/cGUIManager.h"
#include "ui/hud/cWindow_BossHP.h"
#include "ui/hud/cWindow_Minimap.h"
#include "world/DBMap.h"
#include "world/DBMapObject.h"
#include "world/cCamera.h"
#include "world/cLOSManager.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenter.h"

// The order is fixed: pick the loader, check the index, switch the current map, reset, then read.
// A refusal by the map table comes before the switch, so the current index, record and placed
// objects stay as they were.
bool cMapManager::loadMap(int mapIndexIn, bool doPostLoadIn, float tileXIn, float tileYIn, bool ignoreRoguelikeIn) {
    // The roguelike mode loads its own floors; a floor its loader cannot make loads as the plain map, so a
    // run never stands on nothing.
    if (cGameSettings::MODE_ROGUELIKE && !ignoreRoguelikeIn) {
        cRogueManager::fullyInit();
        // Worked out before the floor loader runs, from the floor record held at that moment:
        // going from floor 3 to 4 gives true, from 4 to 3 or with no record yet gives false.
        const bool fromLadderDown = cRogueManager::mMapData && cRogueManager::mMapData->mIndexInDatabase < mapIndexIn;
        if (cRogueManager::loadMap(mapIndexIn, fromLadderDown)) return true;
    }
    // A map index from a save or an action is refused before it indexes anything.
    cMapData* row = DBMap::getSafe(mapIndexIn);
    if (!row) {
        cUtil::log(fmt::format("MAP LOAD REFUSED! Map index {} has no row in the map table", mapIndexIn));
        return false;
    }
    // Both are set before the reset and the read because the post-load sequence takes the map's
    // index, weather, music and clouds from them.
    mCurrentMapIndex = mapIndexIn;
    mCurrentMapData = row;
    // Live objects are released before the lists they point into are emptied; the reset does both.
    cResetManager::reset_PrepareForNewMapLoad(row->mDifficultySettings);
    return loadMap_BinaryReader(mapIndexIn, doPostLoadIn, tileXIn, tileYIn);
}

bool cMapManager::loadMap_BinaryReader(int mapIndexIn, bool doPostLoadIn, float tileXIn, float tileYIn) {
    // Only the count goes back to zero; the old pointers stay in the vector until noteLadder
    // overwrites them, so readers must stop at the count.
    mLaddersOnMap_Total = 0;
    pf::Stopwatch watch;
    watch.start();
    // One buffer for the run: a map file is read into the same memory every time.
    static std::vector<uint8_t> bytes;
    // Clearing keeps the capacity, so a smaller map after a big one needs no new memory. Being
    // shared, the buffer must not be used by two loads at once.
    bytes.clear();
    // This path ends before the parser and the post-load sequence. A faded change answers the
    // false by loading the fallback spawn's map.
    if (!pf::Resources::loadBytes(mapResourcePath(mapIndexIn), bytes)) {
        cUtil::log(fmt::format("COULD NOT OPEN MAP INDEX={}", mapIndexIn));
        return false;
    }
    // An empty file arrives here with size 0 and comes back as Broken from the reader's size
    // check.
    const LoadResult result = loadMap_FromBytes(mapIndexIn, bytes.data(), bytes.size());
    // The time covers reading and parsing but not the post-load sequence, and the log drops the
    // fraction: 12.9 ms shows as 12.
    watch.stop();
    const bool ok = result == LoadResult::Loaded;
    // A file of another version is skipped as the reader always did: the post-load sequence still runs on
    // what the previous map left. A file that breaks the format leaves an empty map instead.
    if (ok || result == LoadResult::WrongVersion) {
        cUtil::log(fmt::format("MAP LOADED! Time={}", static_cast<int64_t>(watch.elapsedMs())));
        if (doPostLoadIn) postLoadProcess(tileXIn, tileYIn, false);
    }
    // A file of another version returns false although its post-load sequence has run, so callers
    // must not take false to mean that nothing happened.
    return ok;
}

namespace {
void step(const char* name) {
    cStepTrace::step(name);
}

// Shared by all three post-load sequences. It settles the default music, with null when there is
// no map record; musicDarknessAndWindows comes later and asks for playback.
void bossBarAndPresenter() {
    step("postload:boss bar");
    cWindow_BossHP::ensureResetAndClosed(false, true);
    step("postload:presenter redraw");
    cMapPresenter::sync_Main(false);
    step("postload:default music");
    cAudioMusic::clearAndSetDefaultMapOrLevelMusic(
        cMapManager::mCurrentMapData ? cMapManager::mCurrentMapData->mMapMusic : nullptr);
}

void weather() {
    step("postload:weather");
    if (const cMapData* map = cMapManager::mCurrentMapData)
        cWeatherManager::state_SyncFromMapOrLevelLoad(map->mWeatherVisible);
}

// The region comes from where the camera stands, so any camera move has to come first.
void regionAtTheCamera() {
    step("postload:region at the camera");
    DBPOI::discovery_SyncFromMapPosition(cCamera::mMapPosition, false, true, true);
}

// The same-map paths only refresh the minimap as after a screen fade; a new map points it at the map.
void minimapRefresh() {
    step("postload:minimap");
    if (cWindow_Minimap* m = cWindow_Minimap::mSpecificClassInstance) m->sync(true, false);
}

// Only a newly loaded map passes true. The same-map sequences pass false, so clouds, seat input
// and interactions carry on through a teleport or respawn.
void musicDarknessAndWindows(bool resetInput) {
    step("postload:default or requested music");
    cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad();
    if (resetInput) {
        step("postload:clouds");
        if (const cMapData* map = cMapManager::mCurrentMapData)
            cCloud_2DRPG::initFromMapLoad(map->mCloud_2DRPG_BehaviourType);
    }
    step("postload:darkness");
    cLightManager::syncColor_IfInGame(true);
    if (resetInput) {
        step("postload:seat input and interactions");
        cPlayer::staticContainer_ResetInputManagersAndInteractions();
    }
    step("postload:close windows");
    cGUIManager::closeAllFromMapChange();
}
} // namespace

// Entities are placed first, then the camera jumps to its targets, then the region is read from
// the camera. Moving a step ahead of the one it depends on would make it work from the previous
// map's positions. Roguelike floors skip the carried entities, the fast-travel points and the
// players left behind.
void cMapManager::postLoadProcess(float tileXIn, float tileYIn, bool isFromRoguelikeIn) {
    step("postload:personal portals");
    cEntityExtension_PortalPersonal::staticContainer_SpawnAllFromMapChange();
    if (!isFromRoguelikeIn) {
        step("postload:carried entities");
        // The bound is the running total, not the vector's size: resetting the list only zeroes
        // the total, so later slots can hold old pointers.
        for (int i = 0; i < mCarryOverEntityList_Total; ++i) {
            cEntity* e = mCarryOverEntityList[static_cast<size_t>(i)];
            if (!e || !e->mMapPosition) continue;
            // -1000 keeps where the fade's fulfil step put them; they only move onto this map.
            if (tileXIn == TILEPOSITION_KEEPCARRIEDENTITIES || tileYIn == TILEPOSITION_KEEPCARRIEDENTITIES) {
                // One coordinate of -1000 is enough to come here. The exact float comparison works
                // because -1000 has an exact float form and is passed through unchanged.
                e->mMapPosition->mMapIndex = mCurrentMapIndex;
            } else {
                // The tile position is set first, since the next line derives the entity's other
                // position from it, and the character's own record is then copied from the same
                // value.
                e->mMapPosition->set(tileXIn, tileYIn, mCurrentMapIndex);
                e->setOrmetPosition(e->mMapPosition->getOrmetPosition());
                if (cCharacterData* c = e->getCharacter()) c->mMapPosition_Current_.set(*e->mMapPosition);
            }
            e->automove_Delete();
            if (e->mPlayerData && e->mPlayerData->mInteractionManager)
                e->mPlayerData->mInteractionManager->resetEverything(true);
        }
        step("postload:fast-travel points");
        if (cMapObjectData* type = DBMapObject::mDefaultFastTravel) {
            for (int i = 0; i < DBPOI::mTotal; ++i) {
                const cPOIData* poi = DBPOI::getSafe(i);
                if (!poi || poi->mType != cPOIData::BASETYPE_FASTTRAVEL) continue;
                if (poi->mMapPosition_NonDiscovery.mMapIndex != mCurrentMapIndex) continue;
                // The point's index travels as the placeholder's flag value, so entry 7 of the
                // table spawns with flag 7.
                cMapObjectPlaceholder* p = spawnMapObjectPlaceholder_Manual(type, poi->mMapPosition_NonDiscovery, i);
                // A positive x means unflipped; bake_MapObjectFootprint reads the same sign to run
                // a wide footprint east.
                p->mFlipScale = {1, 1};
            }
        }
        step("postload:players left behind");
        for (cEntity* e : cGameSaveParty::mPlayerEntitiesInGameSave) {
            if (!e || !e->mIsActive || !e->mPlayerData) continue;
            // Both conditions must hold to stay active, so a dead player is deactivated even if it
            // would otherwise be carried.
            if (e->mPlayerData->shouldBeCarriedOver_InMapTeleport() && !e->mIsDead) continue;
            e->setActive(false);
            // A leader left behind keeps its party with it on the list, so no creature is lost on the way.
            for (int i = 0; i < e->mPlayerData->mCreatureParty_EntityList_Total; ++i)
                if (cEntity* member = e->mPlayerData->creatureParty_GetSafe(i)) carryOverEntityList_Add(member);
        }
    }
    step("postload:random mini-boss");
    cRandomMiniBoss::spawn_MiniBoss_Request();
    step("postload:named characters");
    DBCharacter::spawn_CharactersOnMap(mCurrentMapIndex);
    DBCharacter::setCharactersWhereTheyAreSupposedToBeInSchedule();
    step("postload:camera to targets");
    cCamera::followTarget_TeleportToInstantly(false);
    step("postload:sight map");
    // Runs once the grid holds the new terrain, because clearing the grid leaves its old sight
    // flags standing until a bake.
    cLOSManager::bake_VisibleBlockMap();
    step("postload:game layer");
    cGameChangerBH::map_PostLoadProcess_Extra();
    bossBarAndPresenter();
    weather();
    regionAtTheCamera();
    step("postload:time-of-day light");
    cTimeOfDayManager::syncLightingColor();
    step("postload:minimap");
    if (cWindow_Minimap* m = cWindow_Minimap::mSpecificClassInstance) m->setFromMapIndex(mCurrentMapData);
    musicDarknessAndWindows(true);
}

// The grid and the placeholders are kept, as neither the file reader nor the map-data reset is
// called. The tile is used as given: -1000 has no special meaning here, so callers must pass a
// real one.
void cMapManager::postLoadProcess_SAMEMAP(float tileXIn, float tileYIn, bool syncCameraNowIn) {
    weather();
    step("postload:live map objects");
    cMapObject::container_ClearAll();
    step("postload:personal portals marked for deletion");
    cEntityExtension_PortalPersonal::staticContainer_RemoveAllMarkedForDeletion();
    step("postload:players to the entry point");
    for (cEntity* e : cGameSaveParty::mPlayerEntitiesInGameSave) {
        if (!e || !e->mPlayerData || !e->mMapPosition || !e->mPlayerData->shouldBeSetAtMapEntryPoint_InMapLoad())
            continue;
        e->mMapPosition->set(tileXIn, tileYIn, mCurrentMapIndex);
        e->setOrmetPosition(e->mMapPosition->getOrmetPosition());
        // Wakes players that an earlier map load deactivated because they were left behind.
        e->setActive(true);
        e->resetFromJustTeleported(true);
        // Sits inside the loop, so the camera jumps after each placed player and the last jump
        // sees them all in place. With no player placed, the camera stays where it is.
        if (syncCameraNowIn) cCamera::followTarget_TeleportToInstantly(false);
    }
    bossBarAndPresenter();
    regionAtTheCamera();
    minimapRefresh();
    musicDarknessAndWindows(false);
}

// Moves neither players nor camera, so both must already be in place when it is called: the region
// is read from the camera as it stands.
void cMapManager::postLoadProcess_SAMEMAP_RESPAWN() {
    weather();
    bossBarAndPresenter();
    regionAtTheCamera();
    minimapRefresh();
    musicDarknessAndWindows(false);
}
