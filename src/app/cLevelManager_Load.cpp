// Level scenes behind a fade: the request, the load when the screen is black, and the post-load that makes the
// scene's records live once its builder has run.
#include <fmt/format.h>
#include <memory>
#include <utility>

#include "ambience/cAudioMusic.h"
#include "ambience/cLightManager.h"
#include "combat/cProjectile.h"
#include "core/cGameSaveParty.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder_SideScroller.h"
#include "entities/cMount.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "platform/Object.h"
#include "platform/Scenes.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"
#include "story/cSwitchData.h"
#include "world/DBBackground.h"
#include "world/DBLevel.h"
#include "world/DBMapObject.h"
#include "world/c2DSideScroller_Pieces.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"
#include "world/cMapHPBar.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

namespace {
// Top-down levels draw what stands lower in front.
void sortByY(pf::Object* o) {
    // A sorting group takes precedence over the object's own sprite renderer; an object with
    // neither is left alone. The order is worked out from the position at the time of the call, so
    // an object that moves later needs a new one.
    const int order = cUtil::calcSortingOrderFromOrmetPosition(o->position().y);
    if (auto* g = o->getComponent<pf::SortingGroup>())
        g->setSortingOrder(order);
    else if (auto* r = o->getComponent<pf::SpriteRenderer>())
        r->setSortingOrder(order);
}

// Returns a reference, so the fallback for no current level is a static that outlives the call.
const cColor& levelLight() {
    static const cColor white{1, 1, 1, 1};
    return cLevelManager::mCurrentLevelData ? cLevelManager::mCurrentLevelData->mLightingColor : white;
}

// Without level data the level counts as a side view.
bool levelIsTopDown() {
    return cLevelManager::mCurrentLevelData && cLevelManager::mCurrentLevelData->isTopdown();
}
} // namespace

// The number is padded to three digits: 7 gives "level_007" and 1234 gives "level_1234".
// Registration and loading both build the name here, so they cannot drift apart.
std::string cLevelManager::levelScene_GetName(int levelIndexIn) {
    return fmt::format("level_{:03d}", levelIndexIn);
}

void cLevelManager::levelScene_Register(int levelIndexIn, std::function<void()> builderIn) {
    // The builder has to run first, because postLoadProcess() finds the markers, objects and
    // characters by their tags in the finished scene. An empty builder is allowed and leaves just
    // the post-load.
    pf::Scenes::registerScene("Scenes/" + levelScene_GetName(levelIndexIn), [builder = std::move(builderIn)] {
        if (builder) builder();
        postLoadProcess();
    });
}

// Pauses the game, notes the target and starts the fade. The action passed along carries no level
// number, so the target waits in a member, and a second request before the fulfilment overwrites
// it. The pause is lifted by postLoadProcess(), or by loadLevel() if the scene does not exist.
void cLevelManager::loadMap_RequestWithFade(int levelIndexIn, float speedIn) {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_MAPLOADING, true);
    mChangingMapWithFade_TargetLevelIndex = levelIndexIn;
    cFadeManager::request_FadeToBlack(speedIn,
                                      std::make_shared<cAction>(cActionManager::GAME_RPG_CHANGELEVELREQUESTFULFIL, 0,
                                                                0.0f, nullptr, 0, 1.0f, nullptr),
                                      nullptr, false);
    cAudioMusic::fade_RequestFadeToSilent(false, 1.3f);
}

void cLevelManager::loadLevel_RequestWithFade_Fulfil() {
    loadLevel(mChangingMapWithFade_TargetLevelIndex);
    mChangingMapWithFade_TargetLevelIndex = -1;
}

// Checks that the scene exists before changing anything, then gathers the characters to take
// along, clears the old level's state, switches the current level and asks for the scene. True
// means that the load was asked for; the new level's records are made in postLoadProcess().
bool cLevelManager::loadLevel(int levelIndexIn) {
    const std::string scene = levelScene_GetName(levelIndexIn);
    if (!pf::Scenes::exists("Scenes/" + scene)) {
        // Nothing is torn down: the players stay where they are and the screen comes back.
        cUtil::log(fmt::format("LEVEL NOT FOUND! Level={} Scene={}", levelIndexIn, scene));
        // The request set this pause, and with no scene to load postLoadProcess() will not run to
        // lift it.
        cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_MAPLOADING, false);
        cFadeManager::request_FadeFromBlack_AsssumedAlreadyBlack(1.0f, nullptr, true);
        return false;
    }
    // The list is rebuilt for each load. A party entity without player data is carried over as
    // well; one that has data decides through it.
    carryOverEntityList_Reset();
    for (cEntity* e : cGameSaveParty::mPlayerEntitiesInGameSave)
        if (e && (!e->mPlayerData || e->mPlayerData->shouldBeCarriedOver_InLevelLoad())) carryOverEntityList_Add(e);
    resetLevel_PrepareForLoading();
    // The previous level has to be saved before the next line overwrites it. The new data must be
    // in place before the scene is loaded, since postLoadProcess() reads the view type and the
    // light from it.
    mPreviousLevelData = mCurrentLevelData;
    mCurrentLevelData = DBLevel::getSafe(levelIndexIn);
    mCurrentLevelIndex = levelIndexIn;
    for (int i = 0; i < mCarryOverEntityList_Total; ++i)
        if (cEntity* e = mCarryOverEntityList[static_cast<size_t>(i)])
            cGameChanger::mount_ExitIMMEDIATELY_NoAnimation(e, false);
    // The reset goes first, so that it cannot undo the forced black asked for right after it.
    cFadeManager::resetFromSceneChange();
    cFadeManager::request_ForcedBlack_WaitingForFurtherInstruction();
    cUtil::scene_Load(scene);
    return true;
}

void cLevelManager::resetLevel_PrepareForLoading() {
    DBSwitch::resetLevelTemporarySwitches();
    cBackgroundManager::resetAllFromLevelChange();
    cLevelBoundManager::resetAllFromLevelChange();
    cProjectile::container_ClearAll();
    cMapHPBar::container_ClearAll_();
    cPlayer::allPlayers_ResetClassManagersFromMapChange();
    // The old scene's characters go with it.
    mEntityList_GameObjects.clear();
    // Both lists hold plain pointers and share their indexes, so they are emptied together.
    // Entries left behind would be initialised again by resetLevel_FromRespawn() although their
    // level is gone.
    mEntityList_cEntity.clear();
}

// Turns the built scene into a running level. The spawn point is read first because the carried
// characters are placed on it, and the camera comes last because it follows them.
void cLevelManager::postLoadProcess() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_MAPLOADING, false);
    const bool topDown = levelIsTopDown();
    // A level without an entry marker spawns at the default position, not at the previous level's.
    // If there are several markers, the last one found wins, and each is destroyed after reading.
    mCurrentPlayerSpawnPosition = {};
    for (pf::Object* o : cUtil::gameObject_FindFromTag_ARRAY("LevelEntryPosition")) {
        mCurrentPlayerSpawnPosition = o->position();
        pf::Object::destroy(o);
    }
    // Makes a map object record for each tagged object that has the level component. One that gets
    // no record is not sorted either.
    for (pf::Object* o : cUtil::gameObject_FindFromTag_ARRAY("MapObjectInteractive"))
        if (auto* levelObject = o->getComponent<cMapObject_SideScrollerLevelObject>())
            if (cMapObject::container_SpawnNew(levelObject) && topDown) sortByY(o);
    // Written on each load in both directions, so a side view does not inherit the rule from a
    // top-down level before it.
    cGameSettings::RULE_ENTITY_ROTATE_BASED_ON_YDIR = topDown;
    for (int i = 0; i < mCarryOverEntityList_Total; ++i) {
        cEntity* e = mCarryOverEntityList[static_cast<size_t>(i)];
        if (!e) continue;
        e->setOrmetPosition(mCurrentPlayerSpawnPosition);
        // A movement still under way was aimed at a place in the old level.
        e->automove_Delete();
        e->setSortingLayer(topDown ? cGameSettings::SORTINGORDER_ID_ENTITY : cGameSettings::SORTINGORDER_ID_PLAYER);
        // A side view has no ground shadow and no world-map body.
        if (e->mSpriteRenderer_Shadow) e->mSpriteRenderer_Shadow->setEnabled(topDown);
        if (e->mSpineHelper_WorldMap && e->mSpineHelper_WorldMap->mGameObject)
            e->mSpineHelper_WorldMap->mGameObject->setActive(topDown);
        if (pf::Object* spine = e->spineObject())
            spine->setActive(topDown ? cGameSettings::PLAYER_SPINEVISIBLEONLEVELLOAD_WORLDMAP
                                     : cGameSettings::PLAYER_SPINEVISIBLEONLEVELLOAD_NORMALLEVEL);
    }
    // A character goes into the lists only if its entity could be made, which keeps the two lists
    // at matching indexes.
    for (pf::Object* o : cUtil::gameObject_FindFromTag_ARRAY("EntityNPC"))
        if (auto* placeholder = o->getComponent<cEntityPlaceholder_SideScroller>())
            if (cEntity* e = cEntity::container_SpawnNew_SideScroller(placeholder)) {
                mEntityList_GameObjects.push_back(o);
                mEntityList_cEntity.push_back(e);
            }
    // Static objects get no record, so sorting is the one thing they need, and a side view does
    // without it.
    if (topDown)
        for (pf::Object* o : cUtil::gameObject_FindFromTag_ARRAY("MapObjectStatic"))
            sortByY(o);
    // The characters already stand at the spawn point, so the camera jumps there instead of
    // travelling across the level.
    cCamera::followTarget_TeleportToInstantly(true);
    cLightManager::setColor(levelLight(), false);
}

// Restarts the current level without loading its scene again: characters are initialised anew from
// their placeholders, players go back to the entry point kept from the load, and mounts return to
// where they first stood.
void cLevelManager::resetLevel_FromRespawn() {
    for (cEntity* e : mEntityList_cEntity)
        if (e && e->mLinkedPlaceholder_SideScroller)
            e->initFromNewData_SideScroller(e->mLinkedPlaceholder_SideScroller);
    // Unlike the carry-over in loadLevel(), an entity without player data is skipped here and
    // stays where it is.
    for (cEntity* e : cGameSaveParty::mPlayerEntitiesInGameSave)
        if (e && e->mPlayerData && e->mPlayerData->shouldBeSetAtLevelStart_InLevelLoad())
            e->setOrmetPosition(mCurrentPlayerSpawnPosition);
    for (pf::Object* o : cUtil::gameObject_FindFromTag_ARRAY("PlayerMount"))
        if (cMount* m = o->getComponent<cMount>()) {
            o->setPosition(m->mInitialSpawnPosition);
            m->anim_Set_Idle();
        }
    cCamera::followTarget_TeleportToInstantly(true);
    cLightManager::setColor(levelLight(), false);
}

void cLevelManager::sync_UpdateLevelFrom_LEVELTEMPORARY_SwitchChange(const cSwitchData* switchIn) {
    if (!switchIn) return;
    for (pf::Object* o : cUtil::gameObject_FindFromTag_ARRAY("MapObjectInteractive")) {
        auto* levelObject = o->getComponent<cMapObject_SideScrollerLevelObject>();
        // Null when the object has no level component or got no record at load; both are passed
        // over below. The record's first flag holds the index of the switch it follows, so a
        // change of switch 12 reaches the active objects whose flag is 12.
        cMapObject* m = levelObject ? levelObject->mGeneratedMapObject : nullptr;
        // Only the objects that follow this switch.
        if (m && m->mIsActive && m->getFlag_Int1() == switchIn->mIndexInDatabase)
            m->state_SyncToLevelTemporarySwitchChanged(switchIn->mIsActive);
    }
}

void cLevelManager::setManualChapterLoadOnLevelPostProcess(const std::string& nameIn) {
    cUtil::log("setManualChapterLoadOnLevelPostProcess " + nameIn);
}
