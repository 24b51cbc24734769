/*
 * Drives fishing as a state machine over one record per player data. Each frame updateManual
 * advances the active records with scaled time, while input_Update turns cancel and reel presses
 * into state changes or into a reeling flag that state_Update reads. States change through
 * state_Set, which stores the new state, voids earlier reel presses and runs the matching entry
 * step; that step may itself end the game. The endings here go through deactivate_Now, which
 * switches the lure off, resets the record and closes the windows. The journal functions at the
 * end work on a separate, shared list of fish kinds.
 */
#include "minigames/fishing/cFishingGameManager.h"

#include <algorithm>
#include <cmath>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSaveParty.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "input/cInputManager.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "minigames/fishing/DBFishingArea.h"
#include "minigames/fishing/cFishingAreaData.h"
#include "minigames/fishing/cFishingGameData.h"
#include "minigames/fishing/cWindow_Fishing.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "story/cInteractionManager.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBTerrain.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"
#include "world/cTerrainData.h"
#include "world/cTile.h"

namespace {
// Indexes of cUtil's universal timers.
constexpr int TICK_100MS = 0;
constexpr int TICK_250MS = 1;
constexpr int TICK_500MS = 2;

// True just in the frame in which the timer fires. The index is not checked, so pass one of the
// TICK constants.
bool tick(int i) {
    return cUtil::mUniversalTimeLeft_ActiveThisFrame[static_cast<size_t>(i)];
}

// Null when the record, its player data, its entity or the controlling player is missing. The
// helpers below pass that null on, so cues and windows are skipped for a record without a seat.
cPlayer* seatOf(const cFishingGameData* f) {
    cEntity* e = cFishingGameManager::getEntity(f);
    return e ? e->mControlledByPlayer : nullptr;
}

void vibrate(const cFishingGameData* f, float durationIn, float strengthIn) {
    cPlayer* p = seatOf(f);
    cInputManager* im = p ? p->mInputManager_Mem.get() : nullptr;
    if (im && im->mJoypadWrapper) im->mJoypadWrapper->vibration_Request(durationIn, strengthIn);
}

cPlayerWindowCollection* windowsOf(const cFishingGameData* f) {
    cPlayer* p = seatOf(f);
    return p ? p->mPlayerWindow : nullptr;
}

// The collection holds the window under a more general type; the cast gives null both for no
// window and for one of another type, so callers test the result before use.
cWindow_Fishing_Casting* castingWindow(const cFishingGameData* f) {
    cPlayerWindowCollection* w = windowsOf(f);
    return w ? dynamic_cast<cWindow_Fishing_Casting*>(w->mWindow_Fishing_Casting) : nullptr;
}
cWindow_Fishing_WaitingForBite* waitingWindow(const cFishingGameData* f) {
    cPlayerWindowCollection* w = windowsOf(f);
    return w ? dynamic_cast<cWindow_Fishing_WaitingForBite*>(w->mWindow_Fishing_WaitingForBite) : nullptr;
}
cWindow_Fishing_Catching* catchingWindow(const cFishingGameData* f) {
    cPlayerWindowCollection* w = windowsOf(f);
    return w ? dynamic_cast<cWindow_Fishing_Catching*>(w->mWindow_Fishing_Catching) : nullptr;
}

// Touches the window just when its state differs, so the ending code can close all three fishing
// windows without knowing which one is open.
void open(cWindow* w, bool on) {
    if (w && w->mIsActive != on) w->setActive(on, false);
}

// The fishing clips of the player's own skeleton, on its main track.
void playerAnim(const cFishingGameData* f, const char* nameIn, bool loopIn, bool restartIn) {
    cEntity* e = cFishingGameManager::getEntity(f);
    cSpineHelper* h = e ? e->mSpineHelper_Current_Ref : nullptr;
    // The restart flag goes in inverted. Calls repeated every frame pass false for it; entering
    // the aim and the throw pass true.
    if (h) h->play(nameIn, loopIn, cEntity::SPINE_ANIMATIONTRACK_COMBAT, !restartIn, false, true, 1, false, 1, false);
}

void queuePlayerAnim(const cFishingGameData* f, const char* nameIn) {
    cEntity* e = cFishingGameManager::getEntity(f);
    if (cSpineHelper* h = e ? e->mSpineHelper_Current_Ref : nullptr)
        h->queue(nameIn, true, cEntity::SPINE_ANIMATIONTRACK_COMBAT);
}

// The base type of the terrain under a world point, or -1 for no tile or no terrain.
int terrainBaseTypeAt(pf::Vec2 worldIn) {
    cMapPosition p;
    cMapPosition::convertOrmetPositionToMapPosition(worldIn, p);
    const cTile* t = cMapManager::getTileSafe(static_cast<int>(p.mX), static_cast<int>(p.mY));
    return t && t->mTerrainData ? t->mTerrainData->mBaseType : -1;
}
} // namespace

// Entities keep raw pointers to these records in mFishingData. Each record is its own heap object,
// so those pointers stay valid when the vector grows; erasing a record would leave them dangling.
std::vector<std::unique_ptr<cFishingGameData>> cFishingGameManager::mFishingGameData_All;

void cFishingGameManager::sfx(cAudioClipGroup* groupIn, float volumeIn) {
    // The cues below all pass through here, so the pause and a missing clip group are handled in
    // one place.
    if (cGameTimer::mIsPausedOverall || !groupIn) return;
    cAudioSFX::play(groupIn, volumeIn);
}

namespace {
// Drawn anew for each cue, so a sound that repeats, such as the reel, varies in loudness.
float cueVolume() {
    return cUtil::randomFloat(0.65f, 1.0f);
}
} // namespace

void cFishingGameManager::sfx_Cast_Aim() {
    sfx(cAudioSFXBH::sFishing_CastAim, cueVolume());
}
void cFishingGameManager::sfx_Cast_AimingSqueak() {
    sfx(cAudioSFXBH::sFishing_CastAimSqueak, cueVolume());
}
void cFishingGameManager::sfx_Cast() {
    sfx(cAudioSFXBH::sFishing_Cast, cueVolume());
}
void cFishingGameManager::sfx_LureHitWater() {
    sfx(cAudioSFXBH::sFishing_LureHitWater, cueVolume());
}
void cFishingGameManager::sfx_LureSunk() {
    sfx(cAudioSFXBH::sFishing_LureSunk, cueVolume());
}
void cFishingGameManager::sfx_StartMinigame() {
    sfx(cAudioSFXBH::sFishing_StartMinigame, cueVolume());
}
void cFishingGameManager::sfx_Reeling() {
    sfx(cAudioSFXBH::sFishing_Reeling, cueVolume());
}
void cFishingGameManager::sfx_Fish_Swim(float factorIn) {
    // A draw of 0.8 with a factor of 0.5 plays at 0.4; a factor of 3 counts as 1 and leaves 0.8.
    sfx(cAudioSFXBH::sFishing_FishSwim, cueVolume() * std::min(factorIn, 1.0f));
}
void cFishingGameManager::sfx_Fish_Snag() {
    sfx(cAudioSFXBH::sFishing_FishSnag, cueVolume());
}
void cFishingGameManager::sfx_Line_Break() {
    sfx(cAudioSFXBH::sFishing_LineBreak, cueVolume());
}
void cFishingGameManager::sfx_FishExitWater() {
    sfx(cAudioSFXBH::sFishing_FishExitWater, cueVolume());
}
void cFishingGameManager::sfx_FishCaught() {
    sfx(cAudioSFXBH::sFishing_FishCaught, cueVolume());
}
void cFishingGameManager::sfx_UnderwaterAmbience() {
    sfx(cAudioSFXBH::sFishing_UnderwaterAmbience, cUtil::randomFloat(0.4f, 1.0f));
}

cEntity* cFishingGameManager::getEntity(const cFishingGameData* f) {
    return f && f->mLinkedPlayerData ? f->mLinkedPlayerData->mLinkedEntity : nullptr;
}

// Records are matched by the address of the player data, so a second cast by the same player finds
// the first record again instead of adding one.
cFishingGameData* cFishingGameManager::getOrCreateData(cPlayerData* pd) {
    if (!pd) return nullptr;
    for (auto& f : mFishingGameData_All)
        if (f->mLinkedPlayerData == pd) return f.get();
    mFishingGameData_All.push_back(std::make_unique<cFishingGameData>(pd));
    return mFishingGameData_All.back().get();
}

void cFishingGameManager::updateManual() {
    for (cEntity* e : cGameSaveParty::mPlayerEntitiesInGameSave)
        if (e && e->mPlayerData && e->mIsActive && e->mControlledByPlayer && e->mFishingData)
            updateManual_Sub(e->mFishingData);
}

void cFishingGameManager::updateManual_Sub(cFishingGameData* f) {
    if (!f || !f->isActive()) return;
    cEntity* e = getEntity(f);
    // Without an entity or a seat nobody can steer the states, so the game ends here without a log
    // message.
    if (!e || !e->mControlledByPlayer) {
        deactivate_Now(f);
        return;
    }
    // Fishing time runs with the game's generic time multiplier. The pull in
    // reeling_ProcessThisFrame uses the same product, so keep the two alike or lure and timers
    // drift apart.
    state_Update(f, pf::Time::deltaTime() * cGameTimer::mTimerMult_Generic);
}

bool cFishingGameManager::request_StartCasting(cEntity* e) {
    if (!e || e->mAI_IsAttacking || e->mAI_IsLeaping || !e->mControlledByPlayer || !e->mPlayerData) return false;
    fullyInit();
    // The angler's hands are on the rod: nothing in reach stays offered while the line is out.
    if (cInteractionManager* finder = e->mControlledByPlayer->getInteractionManager())
        finder->setCurrentInteraction(nullptr, nullptr, nullptr, false);
    cFishingGameData* f = getOrCreateData(e->mPlayerData);
    // The lure's game object must exist before the record is tied to the entity; on failure
    // mFishingData keeps its former value and no state is entered.
    if (!f->getLureGameObject()->ensureGameObject()) return false;
    e->mFishingData = f;
    // The reset has to come before the state change, since entering the aiming state writes skill,
    // power and lure position into the record.
    f->resetForNewGame();
    state_Set(f, STATE_CASTING_ABOUTTOCAST);
    return true;
}

// An item counts as bait just when it has item data and at least one piece left. The slot index is
// checked against the player's slot list, so a shorter list gives null instead of a read past its
// end.
cItem* cFishingGameManager::getBaitItem(const cFishingGameData* f) {
    const cPlayerData* pd = f ? f->mLinkedPlayerData : nullptr;
    const cEquipSlotData* slot = DBEquipSlotBH::EQUIP_SLOT_FISHING_BAIT;
    if (!pd || !slot) return nullptr;
    const int i = slot->mIndexInDatabase;
    if (i < 0 || i >= static_cast<int>(pd->mEquipSlot.size())) return nullptr;
    cItem* it = pd->mEquipSlot[static_cast<size_t>(i)].mItem;
    return it && it->mItemData && it->mQuantity > 0 ? it : nullptr;
}

// The limits are exclusive: at exactly 5 seconds the 0.1 step still holds. After 3 seconds without
// reeling, two draws a second at 0.1 give about a 19% chance of a bite per second; after 12
// seconds, four draws at 0.3 give about 76%. Frames without the matching tick return 0, which
// keeps the odds independent of the frame rate.
float cFishingGameManager::bite_Chance(float t, bool tick250msIn, bool tick500msIn) {
    if (t > 10.0f) return tick250msIn ? 0.3f : 0.0f;
    if (t > 5.0f) return tick500msIn ? 0.2f : 0.0f;
    if (t > 0.7f) return tick500msIn ? 0.1f : 0.0f;
    return 0.0f;
}

// Clears both the record's own latch and the pressed state in the input manager. input_Update then
// waits for a new press before it reels again.
void cFishingGameManager::input_FlagDownReelClicks(cFishingGameData* f) {
    if (!f) return;
    f->mInput_HasRecievedFreshClickThisState = false;
    cPlayer* p = seatOf(f);
    if (p && p->mInputManager_Mem) p->mInputManager_Mem->buttonWrapper_ForceFlagDown_FishingReel();
}

// The state is stored before its entry step runs, because an entry step that fails calls
// deactivate_Now, which does nothing on an inactive record. That call comes back into state_Set
// with STATE_INACTIVE while the outer call is still running.
void cFishingGameManager::state_Set(cFishingGameData* f, int stateIn) {
    if (!f) return;
    f->mCurrentState = stateIn;
    input_FlagDownReelClicks(f);
    cFishingGameLure* lure = f->getLureGameObject();
    cEntity* e = getEntity(f);
    const pf::Vec2 from = e ? e->getPosition() : pf::Vec2{};
    switch (stateIn) {
    case STATE_CASTING_ABOUTTOCAST:
        state_EnterAboutToCast(f, lure, from);
        break;
    case STATE_CASTING_DOINGCAST:
        // False means the entry step has already ended the game through a nested state change, so
        // the outer call must leave without touching the lure again.
        if (!state_EnterDoingCast(f, lure, from)) return;
        break;
    case STATE_WAITING_FOR_BITE:
        if (!state_EnterWaitingForBite(f, lure)) return;
        break;
    case STATE_LURE_BIT:
        if (!state_EnterLureBit(f, lure, e)) return;
        break;
    case STATE_CATCHING:
        state_EnterCatching(f, lure);
        break;
    default:
        break;
    }
    if (f->isActive()) lure->syncGameObject();
}

void cFishingGameManager::state_EnterAboutToCast(cFishingGameData* f, cFishingGameLure* lure, pf::Vec2 from) {
    sfx_Cast_Aim();
    // Skill level 37 becomes 0.37. The linked player data is used unchecked here, so this state
    // may be entered just for a record that has one, as getOrCreateData ensures.
    f->mMinigame_FishingSkill_Mult_0to1 =
        static_cast<float>(f->mLinkedPlayerData->skill_GetLevel(DBSkillBH::rCraft_Fishing)) / 100.0f;
    // The power starts at 0 and heads for 1; state_Update turns it round at either end while the
    // aim is held.
    f->mMinigame_PercChanger_CastingPower.setCurrentAndTarget(0.0f, 1.0f);
    f->mMinigame_PercChanger_CastingPower.mSpeed = 1.0f;
    lure->mPosition = from;
    lure->setActive(true);
    if (cPlayerWindowCollection* w = windowsOf(f)) open(w->mWindow_Fishing_Casting, true);
    lure->syncToCasting_AboutTo(true, f->mCurrentDirection, 0.0f);
    playerAnim(f, ENTITY_ANIMATION_ABOUTTOCAST, true, true);
    if (auto* c = castingWindow(f)) c->sync(true);
    lure->mCurrentAnimation = LURE_ANIMATION_HIDDEN;
}

// Bait is first asked for at release, so a player can aim without any. The seat is fetched before
// the game ends, for the message box that follows.
bool cFishingGameManager::state_EnterDoingCast(cFishingGameData* f, cFishingGameLure* lure, pf::Vec2 from) {
    if (!getBaitItem(f)) {
        cPlayer* p = seatOf(f);
        deactivate_Now(f);
        cWindow_Message::reqNew_OK(p, cLanguage::FISHING_FAILED_NO_BAIT, nullptr,
                                   cLanguage::FISHING_FAILED_NO_BAIT_TITLE);
        return false;
    }
    sfx_Cast();
    // The landing point is fixed once, at release; later changes of the aim do not bend the throw.
    lure->mPosition_CastingTargetFinal = lure->getTargetWorldPosition();
    lure->mRotationDegrees = 0.0f;
    // Power 0 flies for 0.4 seconds and power 1 for 1.2 seconds. The height multipliers are then
    // 0.28 and 0.84, so the cap of 1 in cast_HeightMult is not reached within the normal power
    // range.
    const float t = cast_FlightTime(f->mMinigame_PercChanger_CastingPower.mCurrent);
    f->mMinigame_DoingCast_TimeLeft = t;
    // The full flight time is kept beside the countdown, so the lure's progress can be worked out
    // from the two.
    f->mMinigame_DoingCast_TimeLeft_OutOf = t;
    lure->mMaxHeightMult = cast_HeightMult(t);
    lure->syncToCasting_DoingCast(true, from, t, t);
    playerAnim(f, ENTITY_ANIMATION_CAST_START, false, true);
    queuePlayerAnim(f, ENTITY_ANIMATION_CAST_REMAINING);
    if (auto* c = castingWindow(f)) c->fadeOut_FromCast();
    lure->mCurrentAnimation = LURE_ANIMATION_CASTING;
    return true;
}

bool cFishingGameManager::state_EnterWaitingForBite(cFishingGameData* f, cFishingGameLure* lure) {
    f->mMinigame_IsReeling = false;
    // The landing tile must be water itself; the transition tiles at its edge fail too. The test
    // comes before the sound and the experience, so a failed cast earns nothing.
    if (terrainBaseTypeAt(lure->mPosition) != DBTerrain::BASETYPE_WATER) {
        deactivate_Now(f, &cLanguage::FISHING_FAILED_INVALID_TERRAIN);
        return false;
    }
    sfx_LureHitWater();
    expGive(f, EXP_SUCCESSFUL_CAST);
    playerAnim(f, ENTITY_ANIMATION_IDLE, true, false);
    if (cPlayerWindowCollection* w = windowsOf(f)) {
        open(w->mWindow_Fishing_Casting, false);
        open(w->mWindow_Fishing_WaitingForBite, true);
    }
    if (auto* wait = waitingWindow(f)) wait->sync();
    lure->mCurrentAnimation = LURE_ANIMATION_WAITING;
    lure->mShadow_IsShown = false;
    lure->mActual_LocalPosition.y = 0.0f;
    // Starting from zero means no bite can come in the first 0.7 seconds on the water.
    f->mMinigame_WaitingForBite_TimeSinceLastReel = 0.0f;
    return true;
}

// Bait is checked first and taken last. The fish is generated from the bait's item data in
// between, and the exit for an unusable fish leaves before the bait is removed.
bool cFishingGameManager::state_EnterLureBit(cFishingGameData* f, cFishingGameLure* lure, cEntity* e) {
    // The bait slot may have been emptied since the cast: nothing to bite on, nothing to take.
    cItem* bait = getBaitItem(f);
    if (!bait) {
        cPlayer* p = seatOf(f);
        deactivate_Now(f);
        cWindow_Message::reqNew_OK(p, cLanguage::FISHING_FAILED_NO_BAIT, nullptr,
                                   cLanguage::FISHING_FAILED_NO_BAIT_TITLE);
        return false;
    }
    sfx_LureSunk();
    expGive(f, EXP_BAITTAKEN);
    if (auto* wait = waitingWindow(f)) wait->sync();
    lure->mCurrentAnimation = LURE_ANIMATION_LURE_BIT;
    cItemData* baitKind = bait->mItemData;
    // state_Update moves the casting power just while aiming, so this is still the power at
    // release. The result comes back through the record's fields, not as a return value.
    fishGeneration_GenerateFishItemDataAndScale(f, baitKind, f->mMinigame_PercChanger_CastingPower.mCurrent);
    const cItemData* fish = f->mMinigame_Catching_FishItemData;
    if (!fish || !fish->mFishingData) {
        // A fish row without its fishing data cannot be fought or recorded: no catch, the bait kept.
        pf::logWarning(
            "Fishing stopped: the fish of area {} has no fishing data",
            f->mMinigame_Catching_CurrentFishingArea ? f->mMinigame_Catching_CurrentFishingArea->mIndexInArray : -1);
        deactivate_Now(f);
        return false;
    }
    // Difficulty 0.8 with a draw of 3 gives 1 + 3 * 0.2 = 1.6 seconds. At difficulty 1 the time is
    // 1 second whatever the draw; at 0 it lies between 2 and 6.
    f->mMinigame_LureBit_TimeLeftSinceBit =
        bite_ReactionTime(f->mMinigame_Catching_CurrentDifficulty_0To1, cUtil::randomFloat(1.0f, 5.0f));
    cCamera::zoom_RequestThrob(0.6f);
    vibrate(f, 0.2f, 0.8f);
    // The bait pointer must not be used after this, since its last piece may just have been
    // removed.
    if (e && e->mInventory) e->mInventory->removeQuantity(bait, 1, true, false);
    return true;
}

void cFishingGameManager::state_EnterCatching(cFishingGameData* f, cFishingGameLure* lure) {
    sfx_StartMinigame();
    expGive(f, EXP_STARTED_CATCHING);
    if (cPlayerWindowCollection* w = windowsOf(f)) {
        open(w->mWindow_Fishing_WaitingForBite, false);
        open(w->mWindow_Fishing_Catching, true);
    }
    lure->mCurrentAnimation = LURE_ANIMATION_CATCHING;
    vibrate(f, 0.2f, 0.8f);
    // The fight's values are set before the window's first sync, so the window opens on the new
    // fish and not on the values of an earlier one.
    catching_Start(f);
    if (auto* c = catchingWindow(f)) c->sync(true, true);
}

// Any case may end the game or change the state on the way, which is why the lure is synced at the
// bottom just for a record that is still active.
void cFishingGameManager::state_Update(cFishingGameData* f, float dt) {
    if (!f) return;
    cFishingGameLure* lure = f->getLureGameObject();
    cEntity* e = getEntity(f);
    switch (f->mCurrentState) {
    case STATE_CASTING_ABOUTTOCAST: {
        cPlayer* p = seatOf(f);
        cInputManager* im = p ? p->mInputManager_Mem.get() : nullptr;
        // Holding the combat input aims and letting go throws. If it is already released at the
        // first update, the cast goes out at power 0.
        if (im && im->mCombatPressed) {
            const pf::Vec2 v = im->mCombatVector;
            // A zero vector has no direction, so the last one stays in use.
            if (v.x != 0.0f || v.y != 0.0f) f->mCurrentDirection = v;
            cPercChanger& power = f->mMinigame_PercChanger_CastingPower;
            // At 1 the target becomes 0, and at 0 it becomes 1, with a squeak at each turn. The
            // exact comparison depends on updateLinear landing precisely on its target.
            if (power.mCurrent == power.mTarget) {
                power.mTarget = power.mTarget >= 1.0f ? 0.0f : 1.0f;
                sfx_Cast_AimingSqueak();
            }
            power.updateLinear(dt);
            if (e) {
                lure->mPosition = e->getPosition();
                if (f->mCurrentDirection.x < 0.0f) e->flip_Set(true);
            }
            lure->syncToCasting_AboutTo(false, f->mCurrentDirection, power.mCurrent);
            playerAnim(f, ENTITY_ANIMATION_ABOUTTOCAST, true, false);
            if (auto* c = castingWindow(f)) c->sync(true);
        } else {
            state_Set(f, STATE_CASTING_DOINGCAST);
        }
        break;
    }
    case STATE_CASTING_DOINGCAST: {
        // Clamped so that the last sync gets exactly 0: with 0.01 seconds left and a frame of
        // 0.016, the lure is placed at the end of its path and not beyond it.
        f->mMinigame_DoingCast_TimeLeft = std::max(0.0f, f->mMinigame_DoingCast_TimeLeft - dt);
        lure->syncToCasting_DoingCast(false, e ? e->getPosition() : lure->mPosition, f->mMinigame_DoingCast_TimeLeft,
                                      f->mMinigame_DoingCast_TimeLeft_OutOf);
        // A wall in the flight path stops the lure where it meets it.
        if (terrainBaseTypeAt(lure->mPosition) == DBTerrain::BASETYPE_WALL) {
            deactivate_Now(f, &cLanguage::FISHING_FAILED_LURE_HIT_WALL);
            return;
        }
        // The wall test above runs first, so a throw that ends on a wall reports the wall and not
        // the general terrain failure of the waiting state.
        if (f->mMinigame_DoingCast_TimeLeft <= 0.0f) state_Set(f, STATE_WAITING_FOR_BITE);
        break;
    }
    case STATE_WAITING_FOR_BITE: {
        const int under = terrainBaseTypeAt(lure->mPosition);
        // Reeling can drag the lure out of the water, so the tile is tested every frame and not
        // just on landing.
        if (under == DBTerrain::BASETYPE_GROUND || under == DBTerrain::BASETYPE_WALL ||
            under == DBTerrain::BASETYPE_WATER_TRANSITION) {
            deactivate_Now(f, &cLanguage::FISHING_FAILED_LURE_HIT_TERRAIN);
            return;
        }
        // A frame of reeling draws no bite and restarts the count, so after letting go the player
        // waits more than 0.7 seconds again before a bite is possible.
        if (f->mMinigame_IsReeling) {
            lure->mCurrentAnimation = LURE_ANIMATION_WAITING_REEL;
            playerAnim(f, ENTITY_ANIMATION_REELING, true, false);
            f->mMinigame_WaitingForBite_TimeSinceLastReel = 0.0f;
        } else {
            lure->mCurrentAnimation = LURE_ANIMATION_WAITING;
            playerAnim(f, ENTITY_ANIMATION_IDLE, true, false);
            f->mMinigame_WaitingForBite_TimeSinceLastReel += dt;
            const float chance =
                bite_Chance(f->mMinigame_WaitingForBite_TimeSinceLastReel, tick(TICK_250MS), tick(TICK_500MS));
            if (chance > 0.0f && cUtil::checkChance(chance)) state_Set(f, STATE_LURE_BIT);
        }
        break;
    }
    case STATE_LURE_BIT:
        // The bait was taken on entering this state, so letting the time run out costs one piece.
        // A fresh reel press before that starts the fight, through reeling_ProcessThisFrame.
        f->mMinigame_LureBit_TimeLeftSinceBit -= dt;
        if (tick(TICK_250MS)) vibrate(f, 0.1f, 0.3f);
        if (f->mMinigame_LureBit_TimeLeftSinceBit <= 0.0f) deactivate_Now(f, &cLanguage::FISHING_BITE_MISSED);
        break;
    case STATE_CATCHING:
        state_FishUpdate(f, dt);
        // The fish update can end the game, and the catching window is then already closed.
        if (f->isActive())
            if (auto* c = catchingWindow(f)) c->sync(false, false);
        break;
    default:
        break;
    }
    if (f->isActive()) lure->syncGameObject();
}

void cFishingGameManager::input_Update(cFishingGameData* f, cInputManager* im) {
    if (!f || !f->isActive() || !im) return;
    if (im->buttonWrapper_IsFreshPress_Cancel(true)) {
        // Cancel ends fishing at once in the other states; with a fish on the line it asks first,
        // and the game runs on until the answer.
        if (f->mCurrentState == STATE_CATCHING)
            request_GiveUpCatchingFish(f);
        else
            deactivate_Now(f, &cLanguage::FISHING_FAILED_CANCELLED);
        return;
    }
    // On a phone a finger on the screen is the reel: a fresh touch is the press, a touch held is the hold.
    const bool freshPress =
        im->buttonWrapper_IsFreshPress_FishingReel() || im->mFishingTouchControl_Pressed_WasFreshClick;
    const bool held = im->buttonWrapper_IsHeld_FishingReel() || im->mFishingTouchControl_Pressed;
    // Until a fresh press arrives in this state, a held button does nothing. Someone reeling when
    // the fish bites must let go and press again to hook it. Once the press has come, holding and
    // releasing work freely until the next state change.
    if (!f->mInput_HasRecievedFreshClickThisState) {
        f->mMinigame_IsReeling = false;
        if (freshPress) {
            f->mInput_HasRecievedFreshClickThisState = true;
            sfx_Reeling();
        } else {
            return;
        }
    }
    // This also runs in the frame of the fresh press, so a press answers a bite without a frame's
    // delay.
    if (held)
        reeling_ProcessThisFrame(f);
    else
        f->mMinigame_IsReeling = false;
}

void cFishingGameManager::reeling_ProcessThisFrame(cFishingGameData* f) {
    if (!f) return;
    f->mMinigame_IsReeling = true;
    switch (f->mCurrentState) {
    case STATE_WAITING_FOR_BITE: {
        cEntity* e = getEntity(f);
        if (!e) return;
        cFishingGameLure* lure = f->getLureGameObject();
        const pf::Vec2 to = e->getPosition();
        const float dx = to.x - lure->mPosition.x, dy = to.y - lure->mPosition.y;
        const float dist = std::sqrt(dx * dx + dy * dy);
        // A lure this close counts as pulled ashore. Leaving here also keeps a distance of 0 out
        // of the division below.
        if (dist <= cGameSettings::ENTITY_AUTOMOVE_DISTANCECHECK) {
            deactivate_Now(f, &cLanguage::FISHING_FAILED_LURE_HIT_TERRAIN);
            return;
        }
        // With the angler 3 tiles across and 4 down, dist is 5; a scaled frame of 0.02 seconds
        // gives a step of 0.025, which moves the lure by 0.015 and 0.02. Capping the step at dist
        // stops it from overshooting the angler in a long frame.
        const float step = std::min(dist, WAITING_REEL_SPEED * pf::Time::deltaTime() * cGameTimer::mTimerMult_Generic);
        lure->mPosition = {lure->mPosition.x + dx / dist * step, lure->mPosition.y + dy / dist * step};
        // Tied to the timer, or the sound would start again every frame while the button is held.
        if (tick(TICK_100MS)) sfx_Reeling();
        break;
    }
    case STATE_LURE_BIT:
        // The press that hooks the fish is used up here: the state change clears the latch and the
        // flag is lowered after it, so the fight does not begin with the reel already turning.
        state_Set(f, STATE_CATCHING);
        f->mMinigame_IsReeling = false;
        break;
    case STATE_CATCHING:
        catching_Reel(f);
        break;
    default:
        break;
    }
}

// Aiming reads the combat press and vector, so cutting combat input off in that state would
// release the cast. A missing record counts as not fishing.
bool cFishingGameManager::input_ShouldUpdateCombat(const cFishingGameData* f) {
    return !f || f->mCurrentState == STATE_INACTIVE || f->mCurrentState == STATE_CASTING_ABOUTTOCAST;
}

void cFishingGameManager::deactivate_IfEntity(cEntity* e) {
    if (e && e->mFishingData) deactivate_Now(e->mFishingData);
}

// The check for an active record makes a second ending in the same frame harmless: it neither logs
// another message nor resets the entity's animation again. Callers that show their own message box
// pass no text.
void cFishingGameManager::deactivate_Now(cFishingGameData* f, const std::string* visualLogMessageIn) {
    if (!f || !f->isActive()) return;
    f->getLureGameObject()->setActive(false);
    // Through the state change, so the reel press of this frame is spent too and throws no new cast.
    state_Set(f, STATE_INACTIVE);
    f->resetForNewGame();
    // Closing the question here makes a yes given after this ending fail the test in
    // request_GiveUpCatchingFish_Fulfil.
    f->mGiveUp_QuestionOpen = false;
    if (visualLogMessageIn) cVisualLogManager::addGeneric(*visualLogMessageIn);
    if (cPlayerWindowCollection* w = windowsOf(f)) {
        open(w->mWindow_Fishing_Casting, false);
        open(w->mWindow_Fishing_WaitingForBite, false);
        open(w->mWindow_Fishing_Catching, false);
    }
    // Back to standing: the fishing clips give way to the entity's own.
    if (cEntity* e = getEntity(f)) e->animation_Reset();
}

void cFishingGameManager::deactivate_Now_All_FromLeaveGame() {
    // Ends the running games but keeps the records, which serve again at the next cast.
    for (auto& f : mFishingGameData_All)
        deactivate_Now(f.get());
}

void cFishingGameManager::request_GiveUpCatchingFish(cFishingGameData* f) {
    cPlayer* p = seatOf(f);
    // One question at a time: a second cancel press while it waits asks nothing more.
    if (!f || f->mCurrentState != STATE_CATCHING || !p || f->mGiveUp_QuestionOpen) return;
    f->mGiveUp_QuestionOpen = true;
    // Remembers which catch the question was about, for comparison when the answer arrives.
    f->mGiveUp_CatchSerial = f->mCatchSerial;
    cWindow_Message::reqNew_YES_NO(p, cLanguage::FISHING_GIVEUPCATCHING, cAction::crFishing_GiveUp(nullptr), nullptr,
                                   cLanguage::FISHING_GIVEUPCATCHING_TITLE, nullptr);
}

void cFishingGameManager::request_GiveUpCatchingFish(cPlayer* p) {
    cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
    if (e && e->mFishingData) request_GiveUpCatchingFish(e->mFishingData);
}

void cFishingGameManager::request_GiveUpCatchingFish_Fulfil(cPlayer* p) {
    cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
    cFishingGameData* f = e ? e->mFishingData : nullptr;
    if (!f) return;
    // If the question was asked at serial 7 and the record now stands at 8, the yes is dropped.
    // The flag has to be read before the next line clears it.
    const bool sameCatch = f->mGiveUp_QuestionOpen && f->mGiveUp_CatchSerial == f->mCatchSerial;
    f->mGiveUp_QuestionOpen = false;
    // An answer that comes after this catch already ended must not end a later one.
    if (!sameCatch || f->mCurrentState != STATE_CATCHING) return;
    deactivate_Now(f, &cLanguage::FISHING_FAILED_FISHGOTAWAY);
}

// An empty list gives false, so a journal that has not been filled never counts as finished. An
// entry without fishing data counts as incomplete. Completion is worked out anew for each kind up
// to the first one below 1, so avoid calling this every frame.
bool cFishingGameManager::fishingJournal_HaveAllEntriesBeenComplete_Slow() {
    if (mFishingJournal_TotalFish_ItemDataArray.empty()) return false;
    for (cItemData* f : mFishingJournal_TotalFish_ItemDataArray)
        if (!f || !f->mFishingData || cFormulaManagerBH::journal_Fishing_CalcCompletion(f->mFishingData.get()) < 1.0f)
            return false;
    return true;
}

void cFishingGameManager::fishingJournal_AddFishItemDataFromItemDataInit(cItemData* itemDataIn) {
    auto& list = mFishingJournal_TotalFish_ItemDataArray;
    if (!itemDataIn) return;
    // The constant is just a starting size; a longer list still grows. Clearing a vector keeps its
    // capacity, so the reserve is not repeated after resetAllForTest.
    if (list.capacity() == 0)
        list.reserve(cGameSettings::FISHING_JOURNAL_TOTAL_FISH_ARRAYSIZE__JUSTUSEDFORARRAYCREATION_MAYBEINCORRECT);
    // A kind listed twice would be written twice by the journals block.
    if (std::find(list.begin(), list.end(), itemDataIn) != list.end()) return;
    list.push_back(itemDataIn);
}

// Wipes progress and not the list itself: the kinds stay listed in their order, which the journal
// window and the save block rely on.
void cFishingGameManager::fishingJournal_ResetForNewGame() {
    for (cItemData* d : mFishingJournal_TotalFish_ItemDataArray)
        if (d && d->mFishingData) d->mFishingData->resetForNewGame_();
    for (int i = 0; i < DBFishingArea::mTotal; i++)
        if (cFishingAreaData* a = DBFishingArea::getSafe(i)) a->resetForNewGame();
}
