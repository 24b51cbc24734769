/*
 * Runs the game scene from entry to exit. The first update takes over as the current state and
 * hides it; init_StartAndLoadNowEverythingIsReady then shows it, binds seats to characters, aims
 * the camera, loads the map and settles animations, hotbars and creature parties. After that
 * updateManual ticks the managers until mReturnToMainMenuRequested makes it load the main menu.
 * The enter-game steps hand their results on through the save's player entity list, the seats, the
 * carry-over list and the camera's follow targets, so their order matters.
 */
#include "app/cAppState_Game.h"
#include "core/cStepTrace.h"

#include <fmt/format.h>
#include <memory>

#include "ambience/cLightManager.h"
#include "ambience/cTimeOfDayManager.h"
#include "ambience/cWeatherManager.h"
#include "app/api/cResetManager.h"
#include "app/cAppState_Splash.h"
#include "app/cCore.h"
#include "app/cSceneChanger.h"
#include "combat/cSummonManager.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cGlitchManager.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/DBCharacter.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPathFinding_2DTopDown.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "input/cInputManager.h"
#include "input/cWindow_JoypadAssign.h"
#include "input/cWindow_Thumbpads.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/trade/DBTreasure.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/Object.h"
#include "rogue/cRogueManager.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cWindow_SaveAnimation.h"
#include "story/DBPOI.h"
#include "story/cDialogueManager.h"
#include "story/cWindow_Dialogue.h"
#include "ui/cGUIManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cWindow_Corners_Blood.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cCamera.h"
#include "world/cChunkManager.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"
#include "world/cMapText.h"

namespace {
// Names the stage about to run. Callers put it before the work, so the last name given is the
// stage in progress.
void step(const char* name) {
    cStepTrace::step(name);
}
} // namespace

void cAppState_Game::onCreate() {
    cCore::setIsInGame();
}

void cAppState_Game::onDestroy() {
    // Both pointers are cleared only while they still point here; another state that has
    // registered itself in the meantime keeps its entry.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (cCore::mAppState_Current == this) cCore::mAppState_Current = nullptr;
}

void cAppState_Game::update() {
    // Taking over happens once per instance; later calls end here.
    if (mTakenOver) return;
    mTakenOver = true;
    // The flag is static, so a request left from an earlier scene would otherwise send this game
    // straight back to the menu.
    mReturnToMainMenuRequested = false;
    mSpecificClassInstance = this;
    // Started without the splash, nothing has been loaded yet. The splash scene is opened instead,
    // and the return keeps this state from becoming the current one.
    if (!cAppStatus::mHasSplashBeenInit) {
        cUtil::scene_Load(std::string(cGameSettings::SPLASH_SCENENAME));
        pf::Object::destroyComponent(this);
        return;
    }
    mReturnToMainMenuRequested = false;
    cCore::appState_SetCurrent(this);
    // Hidden until the enter-game sequence shows it. updateManual returns early while hidden, so
    // no manager is ticked before the world exists.
    setHidden(true);
    init_BeforeCameraReady();
}

// Looks up the seat's character by its index in the save's player entity list. Only the main
// player's seat gets a new entity when nothing is found; another seat returns null, and
// enterGame_Seats then leaves it without a character.
cEntity* cAppState_Game::enterGame_EntityForSeat(cPlayer* p) {
    cEntity* e = cGameSaveManager::playerEntity_GetSafe(p->mControllingEntity_OriginalIndexInPlayerEntityArray, false);
    if (!p->isMainPlayer()) return e;
    if (!e) {
        e = cEntity::container_SpawnNew_AsPlayer(p);
        if (!e) return nullptr;
        // The new character takes slot 0, so the later steps that walk this list (count, follow
        // targets, animations, parties) find it. The list must already have that slot.
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = e;
    }
    // Entered without a built or loaded game (the main menu's stand-in entry): the main character
    // starts at the stand-in start, not wherever the never-placed entity happens to be.
    const cGameSaveData* save = cGameSaveManager::mCurrentGameSave;
    // No save and a save not marked valid are treated alike. This also covers an entity that was
    // found rather than spawned: its position and spawn point are overwritten too.
    if (!save || save->mValidState != cGameSaveData::VALIDSTATE_VALID) {
        e->mMapPosition->set(NEWGAME_STANDIN_START);
        // A death on this game brings the character back here.
        if (e->mPlayerData) e->mPlayerData->mSpawnPosition.set(NEWGAME_STANDIN_START);
        // The character creation panel would have made it the main player character.
        if (e->mPlayerData && e->mPlayerData->mPlayerType == cPlayerData::TYPE_NULL)
            e->mPlayerData->mPlayerType = cPlayerData::TYPE_MAIN_PLAYER;
    }
    return e;
}

cEntity* cAppState_Game::enterGame_CompanionInsteadOfMain(cPlayer* p, cEntity* mainIn) {
    if (!mainIn || !mainIn->mPlayerData || mainIn->mPlayerData->mPlayerType != cPlayerData::TYPE_MAIN_PLAYER)
        return mainIn;
    cEntity* c = cGameSaveManager::playerEntity_GetFirstCompanionEntity(false, true, false);
    if (!c || c == mainIn) return mainIn;
    // The save remembers the seat steering the companion; a companion not yet met cannot be steered.
    if (p->mIsControllingCompanion_FromLoadedGameSaveFileUseOnly) {
        if (c->mPlayerData->mPlayerState == cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET) return mainIn;
        // Apart from the not-yet-unlocked state, whatever the save held is raised to active: a
        // companion saved as STATE_BENCHED_AND_HIDDEN, for example, joins the party because the
        // seat steers it.
        c->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
        return c;
    }
    // A fallen main character hands the seat to a companion still standing beside it.
    if (mainIn->mIsDead && c->mPlayerData->mPlayerState == cPlayerData::STATE_ACTIVE_IN_PARTY && !c->mIsDead) {
        p->setCurrentlyControllingEntity(c, true);
        return c;
    }
    // Also reached when the main character is dead and the companion is dead or not in the party.
    // The seat then keeps the fallen character, and if no other seat has a living one, the count
    // of zero leads to the respawn.
    return mainIn;
}

// Reads each leader's active flag and party state, so it has to run after the seats are bound and
// after a possible respawn. Creatures of a leader on the map are brought back or marked dead one
// by one; those of a leader off the map are all taken out of play.
void cAppState_Game::enterGame_RestoreCreatureParties() {
    for (cEntity* leader : cGameSaveManager::mPlayerEntitiesInGameSave) {
        cPlayerData* pd = leader ? leader->mPlayerData : nullptr;
        if (!pd) continue;
        const int32_t s = pd->mPlayerState;
        // A companion in STATE_WAITING_ON_MAP_NOTUNLOCKEDYET still counts as on the map when its
        // entity is active; just the two states named here rule a leader out.
        const bool onMap = leader->mIsActive && s != cPlayerData::STATE_INACTIVE_NOTPARTOFGAME &&
                           s != cPlayerData::STATE_BENCHED_AND_HIDDEN;
        for (int i = 0; i < pd->mCreatureParty_EntityList_Total; ++i) {
            cEntity* m = pd->creatureParty_GetSafe(i);
            if (!m) continue;
            cCreatureParty* c = m->mCreaturePartyData;
            if (onMap) {
                // Health alone is not enough. A creature with 12 health whose
                // mTemporariliyNotInGame is set goes to the else branch and returns as dead but
                // revivable.
                if (m->mStatHP_ > 0.0f && !(c && c->mTemporariliyNotInGame)) {
                    if (m->object()) m->object()->setLocalScale({1, 1});
                    m->recalc_Entity(false);
                } else {
                    m->mIsDead = true;
                    if (c) c->mEntityState_Current = cCreatureParty::STATE_DEAD_BUTCANBEREVIVED;
                }
                // Lowered only after the check above has used it, so the next time the party is
                // restored with its leader on the map, health alone decides.
                if (c) c->mTemporariliyNotInGame = false;
            } else {
                // A benched leader's party waits out of the game until the leader comes back.
                if (c) {
                    c->mTemporariliyNotInGame = true;
                    c->mEntityState_Current = cCreatureParty::STATE_DEAD_BUTCANBEREVIVED;
                }
                m->mIsDead = true;
            }
            // Done for dead and benched creatures as well, so each member with an object hangs
            // under the presenter's entity node, whatever the branches above decided.
            if (m->object() && cMapPresenter::mParentNode_Entity)
                m->object()->setParent(cMapPresenter::mParentNode_Entity, true);
        }
    }
}

// The enter-game sequence, with the managers that exist so far, in its fixed order.
void cAppState_Game::init_StartAndLoadNowEverythingIsReady() {
    step("enter:log and show");
    cUtil::log("cAppState_Game - init_StartAndLoadNowEverythingIsReady()");
    setHidden(false);
    step("enter:fade and scene change");
    cFadeManager::init();
    cSceneChanger::load_ProcessJustLoaded();
    // The fade is stepped by cFadeManager::updateManual, which updateManual calls, so it makes no
    // progress while this method is still building the world.
    cFadeManager::request_FadeFromBlack_AsssumedAlreadyBlack(1, nullptr, true);
    // A second time on purpose: the seats bind to the new scene again with the fade already over it.
    cSceneChanger::load_ProcessJustLoaded();
    step("enter:carry-over, light, weather, companion, treasures");
    // Emptied before enterGame_Seats fills it. Cleared any later, it would lose the steered
    // characters that loadMap is told to keep.
    cMapManager::carryOverEntityList_Reset();
    cLightManager::setSpeed(0.2f);
    cWeatherManager::sizeSync_Apply();
    // Comes before enterGame_Seats, which asks the save manager for the first companion when it
    // decides whom a seat steers.
    cGameSaveManager::playerEntity_FindAndSetCompanionEntity_FromGameLoad();
    DBTreasure::reset_FinallyCopyAllDefaultInvToCurrent();
    step("enter:path finding, presenter, map manager, chunks");
    cPathFinding_2DTopDown::init();
    // The presenter and the map manager are set up before enterGame_Seats, which shows characters
    // through the one and adds them to the carry-over list of the other.
    cMapPresenter::init();
    cMapPresenter::setActive(true);
    cMapManager::init();
    cChunkManager::init();
    step("enter:seats");
    enterGame_Seats();
    step("enter:windows");
    enterGame_Windows();
    step("enter:clear follow targets and count");
    // Targets from before would still pull on the camera, and the camera's position decides which
    // map is loaded. From here on enterGame_FollowTargets alone fills the list.
    cCamera::followTargetEntity_ClearAll();
    // Counted after the seats are bound, because a character counts only when a seat steers it.
    // The same number decides the follow targets now and the respawn after the map load, so both
    // take the same view of who was alive.
    const int alive = enterGame_CountAlive();
    step("enter:follow targets or respawn positions");
    enterGame_FollowTargets(alive);
    step("enter:camera to targets");
    // Has to come before loadMap: the map index is read from the camera's position, so the camera
    // must already stand on the map of its targets.
    cCamera::followTarget_TeleportToInstantly(false);
    step("enter:load map");
    // In roguelike mode cRogueManager picks the first map from the camera's index; otherwise that
    // index is used as it is. Both tile position arguments ask to keep the carried entities where
    // they are, which relies on the positions set by the steps above.
    cMapManager::loadMap(
        cGameSettings::MODE_ROGUELIKE ? cRogueManager::enterGame_FirstMapIndex(cCamera::mMapPosition.mMapIndex)
                                      : cCamera::mMapPosition.mMapIndex,
        true, cMapManager::TILEPOSITION_KEEPCARRIEDENTITIES, cMapManager::TILEPOSITION_KEEPCARRIEDENTITIES, false);
    step("enter:autosave count");
    cGameSaveManager::autoSave_ResetCount();
    step("enter:map text");
    // The pool's first text is made now, not in the middle of the first fight.
    if (cMapText* t = cMapText::container_SpawnNew()) {
        t->initFromNewData("", &cColor::mColor_Black, pf::Vec2{0, 0});
        t->setActive(false);
    }
    step("enter:respawn all when none is alive");
    if (alive == 0) {
        // Waits until the map is loaded. enterGame_FollowTargets has already moved the fallen
        // characters to their spawn positions and aimed the camera at the main player's one, so
        // the loaded map is the one belonging to that spawn position.
        cGameChanger::death_RespawnAllPlayerEntities(false, true, nullptr, false, false, false);
        cMapPresenter::sync_Main(false);
    }
    step("enter:camera to targets again");
    // Again on purpose: the map load and a respawn put the players where they now stand.
    cCamera::followTarget_TeleportToInstantly(false);
    step("enter:player animations");
    // After the respawn, so the choice between the dead and the idle animation is made from each
    // character's final condition.
    enterGame_PlayerAnimations();
    step("enter:statistics windows and hotbars");
    // Also after the respawn: the windows are synced from the steered entities, which before it
    // could still be the dead ones.
    enterGame_StatsAndHotbars();
    step("enter:creature parties");
    enterGame_RestoreCreatureParties();
    step("enter:re-collect follow targets");
    // Again on purpose: a respawn may have revived or replaced the entities the camera followed.
    cCamera::followTargetEntity_ResyncAllActiveEntities(false);
}

// Gives each active seat its character in this order: find it, perhaps swap it for the companion,
// bind it, show it, and add it to the carry-over list. A seat that ends up without a character
// skips the binding but still has its input method refreshed.
void cAppState_Game::enterGame_Seats() {
    for (int i = 0; i < cPlayer::mStaticContainer_TotalPlayers; i++) {
        cPlayer* p = cPlayer::mStaticContainer_Array[i];
        if (!p || !p->mIsActive_) continue;
        p->initFromEnterGame();
        cEntity* e = enterGame_EntityForSeat(p);
        // Done before the companion swap, so the main character's spine object is switched on even
        // when the seat goes to the companion.
        if (e && e->spineObject()) e->spineObject()->setActive(true);
        e = enterGame_CompanionInsteadOfMain(p, e);
        if (e) {
            // Being steered makes a character an active party member, whatever the save said.
            // enterGame_CountAlive relies on this: a living character left in a benched state
            // would not be counted and could set off a respawn of everybody.
            if (e->mPlayerData) e->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
            cUtil::log(fmt::format("SETTING PLAYER! index={}, etemp PT ={}", i,
                                   e->mPlayerData ? e->mPlayerData->mPlayerType : 0));
            p->setCurrentlyControllingEntity(e, true);
            cMapPresenter::entity_ShowPlayerOnMap(e);
            // loadMap is later told to keep carried entities, so a steered character has to be in
            // this list by then.
            cMapManager::carryOverEntityList_Add(e);
        }
        // The stored method is passed back in, so the seat's choice stays the same; the call is
        // made for what the setter does besides storing it.
        if (cInputManager* im = p->mInputManager_Mem.get())
            im->setMostRecentlyUsedInputMethod(im->mMostRecentlyUsedInputMethod, true);
    }
}

// Brings the windows to their starting visibility before the map loads. On mobile the thumbpads
// are created here; elsewhere an existing set is hidden. The other windows are used only if the
// scene has them.
void cAppState_Game::enterGame_Windows() {
    if (cUtil::isMobile()) {
        cWindow_Thumbpads* pads = cWindow_Thumbpads::createInScene();
        pads->setActive(true, false);
        pads->sync();
    } else if (cWindow_Thumbpads::mSpecificClassInstance) {
        cWindow_Thumbpads::mSpecificClassInstance->setActive(false, false);
    }
    if (cWindow_PlayerStats::mSpecificClassInstance)
        cWindow_PlayerStats::mSpecificClassInstance->setActive(true, false);
    if (cWindow_Minimap* m = cWindow_Minimap::mSpecificClassInstance) {
        // Shown with the statistics, before the map loads: a map that does not load leaves it showing too.
        if (!m->mIsActive) m->setActive(true, false);
        // Runs even if the minimap was already open, because it has to be bound to this game's
        // main player before it syncs.
        m->setPlayer(cPlayer::getMainPlayer());
        m->sync(false, false);
    }
    // Shown and hidden at once, so its first hit finds it set up.
    if (cWindow_Corners_Blood* v = cWindow_Corners_Blood::mSpecificClassInstance) {
        v->setActive(true, false);
        v->setActive(false, false);
    }
    // Both windows of the second player start hidden. enterGame_StatsAndHotbars later shows the
    // hotbar again if an active second seat uses it.
    if (cWindow_PlayerStats::mSpecificClassInstance_Player2)
        cWindow_PlayerStats::mSpecificClassInstance_Player2->setActive(false, false);
    if (cWindow_Hotbar::mSpecificClassInstance_Player2)
        cWindow_Hotbar::mSpecificClassInstance_Player2->setActive(false, false);
}

// The party members who can play on: alive, steered by a seat and in the party.
int cAppState_Game::enterGame_CountAlive() {
    // An entity without player data counts as being in the party. With the main character alive
    // and steered and a living companion that no seat steers, the result is 1; if that main
    // character is dead, it is 0 and everybody is respawned.
    int alive = 0;
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave)
        if (e && !e->mIsDead && e->mControlledByPlayer &&
            (!e->mPlayerData || e->mPlayerData->mPlayerState == cPlayerData::STATE_ACTIVE_IN_PARTY))
            ++alive;
    return alive;
}

// Fills the list the camera teleports to. Because the camera then decides the map, this choice
// also decides which map the game opens on.
void cAppState_Game::enterGame_FollowTargets(int alive) {
    if (alive == 0) {
        // Nobody can play on: the ones who will be respawned are followed, dead or not.
        for (size_t i = 0; i < cGameSaveManager::mPlayerEntitiesInGameSave.size(); i++) {
            cEntity* e = cGameSaveManager::mPlayerEntitiesInGameSave[i];
            if (!e) continue;
            const int state = e->mPlayerData ? e->mPlayerData->mPlayerState : 0;
            cUtil::log(cTextCol::gold(
                fmt::format("Respawning all dead players on game load PlayerEntity#{}, State={}", i, state)));
            // Characters that are neither in the party nor steered, such as a benched companion,
            // keep their stored position. One that fails just one of the two tests is still moved.
            if (state != cPlayerData::STATE_ACTIVE_IN_PARTY && !e->mControlledByPlayer) continue;
            // Moved now, before the camera teleports and the map loads; otherwise the game would
            // open on the map where the character died, not on the one where it respawns.
            if (e->mPlayerData && e->mMapPosition) e->mMapPosition->set(e->mPlayerData->mSpawnPosition);
            // The other characters are moved but not followed, so the main player's spawn position
            // alone decides the map.
            if (e->mControlledByPlayer && e->mControlledByPlayer->isMainPlayer()) cCamera::followTarget_Add(e);
        }
    } else {
        cCamera::followTargetEntity_ResyncAllActiveEntities(false);
    }
}

void cAppState_Game::enterGame_PlayerAnimations() {
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave) {
        if (!e || !e->mIsActive) continue;
        // Missing player data is read as not part of the game, so such an entity is skipped here,
        // although enterGame_CountAlive does count it.
        const int32_t s = e->mPlayerData ? e->mPlayerData->mPlayerState : cPlayerData::STATE_INACTIVE_NOTPARTOFGAME;
        if (s == cPlayerData::STATE_INACTIVE_NOTPARTOFGAME || s == cPlayerData::STATE_BENCHED_AND_HIDDEN) continue;
        e->syncPlayer_AnimationDeadOrIdleFromEnterGame(true);
    }
}

// Connects each active seat's window set with the character it now steers. Seats without a window
// set are passed over.
void cAppState_Game::enterGame_StatsAndHotbars() {
    for (int i = 0; i < cPlayer::mStaticContainer_TotalPlayers; i++) {
        cPlayer* p = cPlayer::mStaticContainer_Array[i];
        if (!p || !p->mIsActive_ || !p->mPlayerWindow) continue;
        cPlayerWindowCollection* set = p->mPlayerWindow;
        // Filled in only when empty, so a window already assigned to the seat is kept. The main
        // player's seat takes the first instance and any other seat the second; if that instance
        // does not exist, the link stays null and the sync is skipped.
        if (!set->mWindow_PlayerStats)
            set->mWindow_PlayerStats = p->isMainPlayer() ? cWindow_PlayerStats::mSpecificClassInstance
                                                         : cWindow_PlayerStats::mSpecificClassInstance_Player2;
        if (set->mWindow_PlayerStats)
            set->mWindow_PlayerStats->syncAllToEntity(p->mCurrentlyControllingEntity, true, true);
        if (!set->mWindow_Hotbar)
            set->mWindow_Hotbar = p->isMainPlayer() ? cWindow_Hotbar::mSpecificClassInstance
                                                    : cWindow_Hotbar::mSpecificClassInstance_Player2;
        if (cWindow_Hotbar* h = set->mWindow_Hotbar) {
            h->mLinkedPlayer = p;
            cEntity* e = p->mCurrentlyControllingEntity;
            // A seat without a character, or one whose character has no player data, passes null
            // instead of a hotbar. Otherwise a plain pointer is handed over, and the character's
            // data goes on owning the hotbar.
            h->setHotbar(e && e->mPlayerData ? e->mPlayerData->mHotbarMain.get() : nullptr);
            h->setActive(true, false);
            h->sync();
        }
    }
}

void cAppState_Game::updateManual() {
    if (isHidden()) return;
    // Lowered before the scene change so that one request is served once. The return matters as
    // well: the managers below must not tick on a game that has just been reset.
    if (mReturnToMainMenuRequested) {
        mReturnToMainMenuRequested = false;
        sceneChange_ReturnToMainMenu();
        return;
    }
    // Game timers first, so every later manager sees this frame's pause state and multipliers.
    step("game:cGameTimer::updateManual");
    cGameTimer::updateManual();
    step("game:cGameSaveManager::autoSave_Update");
    cGameSaveManager::autoSave_Update();
    step("game:cMapManager::updateManual");
    cMapManager::updateManual();
    step("game:cLightManager::updateManual");
    cLightManager::updateManual();
    step("game:cDialogueManager::updateManual");
    cDialogueManager::updateManual();
    step("game:cGlitchManager::updateManual");
    cGlitchManager::updateManual();
    step("game:cRecipeActivity::updateStatic");
    cRecipeActivity::updateStatic();
    step("game:cSummonManager::updateManual");
    cSummonManager::updateManual();
    step("game:cWindow_DialogueBox::updateManual2");
    if (cWindow_Dialogue::mSpecificClassInstance) cWindow_Dialogue::mSpecificClassInstance->updateManual2();
    step("game:cUtil::updateTimePlayedGame");
    // The played time moves on only in frames where the one-second tick is active, not in each
    // frame. The cast gives null both for no save and for another kind of save, and then no time
    // is counted.
    if (cUtil::isUniversalTimeActiveThisFrame_1000ms()) {
        if (auto* s = dynamic_cast<cGameSaveDataBH*>(cGameSaveManager::mCurrentGameSave))
            cUtil::updateTimePlayedGame(s->mTimePlayed_H, s->mTimePlayed_M, s->mTimePlayed_S);
    }
    step("game:cCardGameManager::updateManual");
    cCardGameManager::updateManual();
    step("game:cWindow_Message::updateManual2");
    if (cWindow_Message::mSpecificClassInstance) cWindow_Message::mSpecificClassInstance->updateManual2();
    step("game:cWindow_Hotbar::updateManual2");
    if (cWindow_Hotbar::mSpecificClassInstance) cWindow_Hotbar::mSpecificClassInstance->updateManual2();
    if (cWindow_Hotbar::mSpecificClassInstance_Player2) cWindow_Hotbar::mSpecificClassInstance_Player2->updateManual2();
    step("game:saving indicator, minimap, joypad window");
    if (cWindow_SaveAnimation::mSpecificClassInstance) cWindow_SaveAnimation::mSpecificClassInstance->updateManual2();
    if (cWindow_Minimap::mSpecificClassInstance) cWindow_Minimap::mSpecificClassInstance->updateManual2();
    if (cWindow_JoypadAssign::mSpecificClassInstance) cWindow_JoypadAssign::mSpecificClassInstance->updateManual2();
    // The fade runs after the windows, so a fade's action sees their updated state.
    step("game:cFadeManager::updateManual");
    cFadeManager::updateManual();
    step("game:DBPOI::updateManual");
    DBPOI::updateManual();
    step("game:DBCharacter::updateManual");
    DBCharacter::updateManual();
    step("game:cTimeOfDayManager::updateManual");
    cTimeOfDayManager::updateManual();
    // Path finding runs after the characters and the time of day have moved.
    step("game:cPathFinding_2DTopDown::updateManual");
    cPathFinding_2DTopDown::updateManual();
    step("game:cFishingGameManager::updateManual");
    cFishingGameManager::updateManual();
}

// Sends the request as an action and does not change the scene itself; updateManual does that once
// mReturnToMainMenuRequested is raised. mLeaveRequested is not lowered again, so one game state
// asks at most once. A press during a fade to black is dropped without using up that one request.
void cAppState_Game::standIn_RequestLeave() {
    cAppState_Game* self = mSpecificClassInstance;
    if (!self || self->mLeaveRequested || cFadeManager::isCurrentlyFadingToBlack()) return;
    self->mLeaveRequested = true;
    auto leave = std::make_shared<cAction>(cActionManager::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST, 0, 0.0f,
                                           nullptr, 0, 1.0f, nullptr);
    cActionManager::processAction(leave.get(), nullptr, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
}

// The state is detached and disabled first, so it gets no further tick while the resets take apart
// what that tick works on. The menu scene is loaded last, after the windows and the fade have been
// reset.
void cAppState_Game::sceneChange_ReturnToMainMenu() {
    cCore::appState_SetCurrent(nullptr);
    setEnabled(false);
    cResetManager::reset_PrepareExitGameAndReturnToMainMenu();
    cGUIManager::resetAllFromGameExit();
    cFadeManager::resetFromSceneChange();
    cUtil::scene_Load(std::string(cGameSettings::SCENENAME_MAINMENU));
}
