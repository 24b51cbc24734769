// The run's routing: which map a load becomes, the arena's gate, portals, coins and the generator's seed brackets.
#include "rogue/cRogueManager.h"

#include <fmt/format.h>

#include "app/api/cResetManager.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "rogue/cRogueFogOfWar.h"
#include "rogue/cWindow_RogueFloorChooser.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "story/DBSwitch.h"
#include "world/DBMap.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"

// Runs its body once; later calls return at the flag, so loadMap and enterGame_FirstMapIndex can
// both call it first without wiping the run.
void cRogueManager::fullyInit() {
    if (mHasFullyInit) return;
    mHasFullyInit = true;
    cRogueFogOfWar::resetForNewGame();
    // The map manager may point at the record already: it is made once and kept.
    if (!mMapData) mMapData = std::make_unique<cMapData>();
    mMapData->mLightingColor = cColor(0, 0, 0, 0.8f);
    mMapData->mBaseType = DBMap::BASETYPE_DUNGEON;
    mMapObjectData_ToPlace.assign(200, cRogueMapObject{});
    mMapObjectData_ToPlace_Total = 0;
    init_Tilesets_Terrain();
    init_Tilesets_MapObjects();
    init_Items_Treasure();
    mSavedTreasures.clear();
    mAbilityCoin_HasBeenClaimed.assign(MAX_ABILITYCOINS, false);
    mRogueRoom_Array.assign(50, cRogueRoom{});
    mRooms_Total = 0;
    // Seeds already present in a table of the right size are kept; assigning regardless would zero
    // them.
    if (mFloorSeeds.size() != MAX_FLOORS) mFloorSeeds.assign(MAX_FLOORS, 0);
    mMinimapColor = {pf::Color32{0, 0, 0, 1},         pf::Color32{141, 90, 69, 255},   pf::Color32{110, 110, 110, 255},
                     pf::Color32{116, 92, 59, 255},   pf::Color32{0, 255, 0, 255},     pf::Color32{100, 126, 166, 255},
                     pf::Color32{110, 137, 177, 255}, pf::Color32{161, 156, 121, 255}, pf::Color32{79, 87, 98, 255}};
}

void cRogueManager::log(const std::string& s) {
    cUtil::log(cTextCol::green("Rogue: " + s));
}

// Saves the global generator's state, then reseeds it. There is one slot for the saved state, so a
// second call before seed_RestoreFromComplete overwrites the first state and the outer sequence is
// lost.
void cRogueManager::seed_SetCurrentAndStorePrevious(int32_t valIn) {
    log("SETTING SEED val=" + std::to_string(valIn));
    mSeed_Previous = pf::Random::global().state();
    mSeedCurrent = valIn;
    pf::Random::global().seed(valIn);
}

// Puts back the generator's state only; mSeedCurrent keeps the last seed set.
void cRogueManager::seed_RestoreFromComplete() {
    pf::Random::global().setState(mSeed_Previous);
}

// ---- Coins ----

bool cRogueManager::abilityCoin_HasClaimed(int indexIn) {
    return abilityCoin_HasClaimed(indexIn, false);
}

// The answer describes the coin before this call: claiming coin 14 (floor 3, coin 2) returns false
// the first time and true from then on, so a caller can pay out on false.
bool cRogueManager::abilityCoin_HasClaimed(int indexIn, bool setAsTrueIfNotClaimed) {
    // While the record is still empty, before fullyInit has sized it, every number ends up here
    // and counts as claimed.
    if (indexIn < 0 || indexIn >= static_cast<int>(mAbilityCoin_HasBeenClaimed.size())) {
        // A coin numbered outside the run's record never pays: taken already, said once per number.
        static std::vector<int> logged;
        bool seen = false;
        for (int i : logged)
            seen = seen || i == indexIn;
        // At most 64 different numbers are remembered and logged, which bounds both the list and
        // the search through it; further ones are refused silently.
        if (!seen && logged.size() < 64) {
            logged.push_back(indexIn);
            log(fmt::format("Coin index {} is outside 0..{}: it counts as claimed", indexIn, MAX_ABILITYCOINS - 1));
        }
        return true;
    }
    if (mAbilityCoin_HasBeenClaimed[static_cast<size_t>(indexIn)]) return true;
    if (setAsTrueIfNotClaimed) mAbilityCoin_HasBeenClaimed[static_cast<size_t>(indexIn)] = true;
    return false;
}

// ---- Travel ----

namespace {
// Puts every player entity at the position on the loaded map, the camera with them at once.
void movePlayers(const cMapPosition& posIn) {
    // The map index comes from mCurrentMapIndex, not from posIn, so the map must be set before
    // this is called. The hub entry position carries 250, yet players placed there get 50, the
    // index loadHandMade has set.
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave) {
        if (!e || !e->mMapPosition || !e->mPlayerData) continue;
        e->mMapPosition->set(posIn.mX, posIn.mY, cMapManager::mCurrentMapIndex);
        e->setOrmetPosition(e->mMapPosition->getOrmetPosition());
    }
    cCamera::followTarget_TeleportToInstantly(false);
}

void setSpawnPositions(const cMapPosition& posIn) {
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave)
        if (e && e->mPlayerData) e->mPlayerData->mSpawnPosition.set(posIn);
}

// A hand-made map of the run (hub or arena) through the plain map load.
bool loadHandMade(int mapIndexIn) {
    // The floor left behind is cleared first: the hand-made map writes only its own square.
    cRogueManager::reset_CurrentMap();
    // Replaces the routing number (such as 250 or 200) with the real map index, which movePlayers
    // reads afterwards.
    cMapManager::mCurrentMapIndex = mapIndexIn;
    return cMapManager::loadMap(mapIndexIn, true, cMapManager::TILEPOSITION_KEEPCARRIEDENTITIES,
                                cMapManager::TILEPOSITION_KEEPCARRIEDENTITIES, true);
}
} // namespace

// Turns a requested index into a map. The record and the current index are first filled in as for
// a generated floor, then the hub, arena and below-last-floor branches override them and return
// early. What is left, 1 to 100, is generated.
bool cRogueManager::loadMap(int indexIn, bool isFromLadderDown) {
    fullyInit();
    // The flag is taken and cleared before any routing, so it counts for this load alone, even if
    // the load ends on a hand-made map.
    const bool justLoaded = mHasJustLoaded;
    mHasJustLoaded = false;
    if (indexIn < 0) {
        log(fmt::format("Floor {} does not exist: to the hub", indexIn));
        indexIn = HUBWORLD_FLOORLEVEL;
    }
    mCurrentFloor = indexIn;
    mMapData->mIndexInDatabase = indexIn;
    mMapData->mBaseType = DBMap::BASETYPE_DUNGEON;
    cMapManager::mCurrentMapData = mMapData.get();
    cMapManager::mCurrentMapIndex = indexIn;
    log("mCurrentFloor=" + std::to_string(mCurrentFloor));

    // Indices 0 and 250 both end up as floor 0 with map 50 loaded. This test and the arena's must
    // precede the MAX_FLOORS check, since 250 and 200 are above 101 and would be sent to the hub's
    // boss spot.
    if (indexIn == HUBWORLD_FLOORLEVEL || indexIn == HUBWORLD_MAPINDEX_FAKE) {
        mCurrentFloor = HUBWORLD_FLOORLEVEL;
        mMapData->mIndexInDatabase = HUBWORLD_FLOORLEVEL;
        mMapData->mBaseType = DBMap::BASETYPE_OVERWORLD;
        const bool ok = loadHandMade(HUBWORLD_MAPINDEX);
        movePlayers(mHubWorld_MapEntryPos);
        cMapPresenter::sync_Main(false);
        setSpawnPositions(mHubWorld_MapEntryPos);
        return ok;
    }
    if (indexIn == BOSSARENA_MAPINDEX_FAKE) {
        mCurrentFloor = HUBWORLD_FLOORLEVEL;
        // The arena shares floor 0 with the hub; this index, 51, is what lets isOnBossMap tell
        // them apart.
        mMapData->mIndexInDatabase = BOSSARENA_MAPINDEX;
        mMapData->mBaseType = DBMap::BASETYPE_DUNGEON;
        const bool ok = loadHandMade(BOSSARENA_MAPINDEX);
        movePlayers(mBossPos);
        cMapPresenter::sync_Main(false);
        // The spawn is set to the hub's entry, not to the arena position the players were just
        // moved to.
        setSpawnPositions(mHubWorld_MapEntryPos);
        return ok;
    }
    if (indexIn >= MAX_FLOORS) {
        // Below the last floor: the hub's boss spot; the spawn stays where the last floor set it.
        mCurrentFloor = HUBWORLD_FLOORLEVEL;
        mMapData->mIndexInDatabase = HUBWORLD_FLOORLEVEL;
        const bool ok = loadHandMade(HUBWORLD_MAPINDEX);
        movePlayers(mHubWorld_BossPos);
        cMapPresenter::sync_Main(false);
        return ok;
    }
    // Only generated floors take this path. justLoaded is passed on as the generator's
    // isFromGameLoad.
    cResetManager::reset_PrepareForNewMapLoad(nullptr);
    log("Loading Rogue map=" + std::to_string(indexIn) + ", isFromLadderDown=" + (isFromLadderDown ? "True" : "False"));
    generate_Map_V001(justLoaded, isFromLadderDown);
    cMapPresenter::sync_Main(false);
    return true;
}

// If both flags are set, the arena wins. Clearing them afterwards makes the next entry use the
// camera's map index unless they are set again.
int cRogueManager::enterGame_FirstMapIndex(int cameraMapIndexIn) {
    fullyInit();
    const int index = mLoadTemp_IsOnBossFloor  ? BOSSARENA_MAPINDEX_FAKE
                      : mLoadTemp_IsOnHubWorld ? HUBWORLD_MAPINDEX_FAKE
                                               : cameraMapIndexIn;
    mLoadTemp_IsOnBossFloor = false;
    mLoadTemp_IsOnHubWorld = false;
    return index;
}

void cRogueManager::postLoadProcess(bool isFromGameLoad, bool isFromLadderDown) {
    // A loaded save leaves the players where they are, unless the run is new. Otherwise they start
    // at the entry point when coming down a ladder and at the end point when not.
    if (!isFromGameLoad || mIsNewGame) {
        movePlayers(isFromLadderDown ? mMapPosition_EntryPoint : mMapPosition_EndPoint);
        mIsNewGame = false;
    }
    cMapManager::postLoadProcess(cMapManager::TILEPOSITION_KEEPCARRIEDENTITIES,
                                 cMapManager::TILEPOSITION_KEEPCARRIEDENTITIES, true);
}

namespace {
// Party creatures, players, the dead, inactive entities and summons do not count, so none of them
// keeps the arena's gate shut.
bool isEnemy(const cEntity* e) {
    if (!e || !e->mIsActive || e->mCreaturePartyData || e->mPlayerData || e->mIsDead) return false;
    return !(e->mLinkedPlaceholder && e->mLinkedPlaceholder->mSummon_IsASummon);
}

// Entities live in two places, the shared static array and one array per unique prefab, and both
// must be searched or a living boss in one could be missed. Each loop is limited by the count and
// by the vector's size.
bool anyEnemyAlive() {
    for (int i = 0; i < cEntity::mStaticArrayTotal && i < static_cast<int>(cEntity::mStaticArray.size()); ++i)
        if (isEnemy(cEntity::mStaticArray[static_cast<size_t>(i)])) return true;
    for (int t = 0; t < DBEntity::mUniquePrefabData_Total; ++t) {
        const cUniquePrefabData* u = DBEntity::mUniquePrefabData[static_cast<size_t>(t)];
        if (!u) continue;
        for (int i = 0; i < u->mMapPresenterTotal && i < static_cast<int>(u->mMapPresenter_Entity.size()); ++i)
            if (isEnemy(u->mMapPresenter_Entity[static_cast<size_t>(i)])) return true;
    }
    return false;
}
} // namespace

void cRogueManager::bossRoom_CheckGateOpen() {
    // Returning once the switch is active keeps the toggle below from being processed again on
    // each later check.
    if (!isOnBossMap() || DBSwitch::hasBeenActivatedSafe(SWITCH_BOSSGATE)) return;
    // Right after the arena loads its enemies are still placeholders: the presenter makes them live a frame or two
    // later, and a tick in between must not take an unseen boss for a beaten one.
    if (cMapPresenter::mSync_LowPriority_SyncEntitiesOnNextFrame_Counter > 0) return;
    if (anyEnemyAlive()) return;
    cUtil::log(cTextCol::red("ALIVE ENEMY FOUND FALSE! UNLOCKING!"));
    // The gate is credited to a living, player-controlled entity, or failing that to whatever the
    // main player controls; with neither, source stays null and is passed on as such.
    cEntity* source = cGameSaveManager::playerEntity_GetFirstAlivePlayer_MustBeControlledByPlayer(nullptr);
    if (!source && cPlayer::getMainPlayer()) source = cPlayer::getMainPlayer()->mCurrentlyControllingEntity;
    cGameChanger::switch_Process_AsToggle(SWITCH_BOSSGATE, source, false);
}

void cRogueManager::portal_Process(int targFloor, cPlayer* playerIn, bool autoMoveToThisPosition,
                                   const cMapPosition& sourcePositionIn, bool autoSaveNow) {
    // Off floor 0 the portal's own target is ignored and the way leads to the hub. The arena also
    // runs as floor 0, so isOnBossMap has to be asked before the hub's cases.
    if (mCurrentFloor != HUBWORLD_FLOORLEVEL) {
        portal_Process_Final(HUBWORLD_FLOORLEVEL, autoMoveToThisPosition, &sourcePositionIn, autoSaveNow);
    } else if (isOnBossMap()) {
        portal_Process_Final(HUBWORLD_FLOORLEVEL, autoMoveToThisPosition, &sourcePositionIn, autoSaveNow);
    } else if (targFloor == BOSSARENA_MAPINDEX_FAKE) {
        portal_Process_Final(BOSSARENA_MAPINDEX_FAKE, autoMoveToThisPosition, &sourcePositionIn, autoSaveNow);
    } else {
        // The choice arrives later through portal_ProcessChoose, when this call's reference may be
        // gone, so the position is stored. The caller's move and save wishes are not: the
        // chooser's path uses true for both.
        mPortal_CurrentInteractionSourcePos = sourcePositionIn;
        cWindow_RogueFloorChooser::open_LinkedToPlayer(playerIn);
    }
}

void cRogueManager::portal_ProcessChoose(int floorIndexIn) {
    portal_Process_Final(floorIndexIn, true, &mPortal_CurrentInteractionSourcePos, true);
}

// Common end of every portal trip: saves if asked, adds the players to the carry-over list,
// requests the faded load, then animates the carried entities.
void cRogueManager::portal_Process_Final(int floorTargetIn, bool autoMoveToThisPosition,
                                         const cMapPosition* sourcePositionIn, bool autoSaveNow) {
    // The save comes before the load is requested, so it is made while the current map is still
    // the one being left.
    if (autoSaveNow) cGameSaveManager::saveCurrentGame(true, false);
    cMapManager::carryOverEntityList_Add_CopyFromArray(
        cGameSaveManager::mPlayerEntitiesInGameSave.data(),
        static_cast<int>(cGameSaveManager::mPlayerEntitiesInGameSave.size()), false);
    cMapManager::loadMap_RequestWithFade(0, 0, floorTargetIn, 1.0f);
    // Goes through the whole carry-over list rather than the players alone, so anything else
    // already carried also walks to the portal and plays the animation. Without a source position
    // or the move flag, only the animation plays.
    for (int i = 0; i < cMapManager::mCarryOverEntityList_Total; ++i) {
        cEntity* e = cMapManager::mCarryOverEntityList[static_cast<size_t>(i)];
        if (!e) continue;
        if (autoMoveToThisPosition && sourcePositionIn)
            if (cEntityExtension_Automove* a = e->automove_Get(true))
                a->set(e, 0, sourcePositionIn->getOrmetPosition(), 0.5f, 5.0f, nullptr, true, nullptr);
        e->animation_PlayPortal();
    }
    cPlayer::staticContainer_ResetInputManagersAndInteractions();
}
