/*
 * Holds the save records and the one in use, decides whether the game may be saved, and runs the
 * autosave countdown, all in static state. A save passes from the countdown or a direct caller
 * through the gate and saveCurrentGame to the record's save(), which hands it to a background
 * writer. The outcome comes back later through settleWrite, which turns SAVECURRENT_WRITING into
 * saved or failed. Until init has filled the list, lookups by index find nothing. The rest
 * creates, finds and filters the player entities that a save holds.
 */
#include "saves/cGameSaveManager.h"

#include "app/api/cAppStatus.h"
#include "core/cGameSpecificFunctions.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "platform/Time.h"
#include "saves/cPlatform.h"
#include "saves/cWindow_SaveAnimation.h"
#include "story/cDialogueManager.h"
#include "world/cMapManager.h"

// Takes ownership of the raw pointers it is given, so nobody else may delete them. Clearing the
// list destroys the earlier records, and a record pointer kept elsewhere is dangling afterwards.
void cGameSaveManager::init() {
    mGameSaveData.clear();
    std::vector<cGameSaveData*> made;
    if (cGameSpecificFunctions::mInstance) made = cGameSpecificFunctions::mInstance->gameSave_CreateHeaderData();
    for (cGameSaveData* s : made)
        mGameSaveData.emplace_back(s);
    // The old records are gone; until the menu chooses one, the first slot is the one in use.
    mCurrentGameSave = mGameSaveData.empty() ? nullptr : mGameSaveData.front().get();
    cGameSaveDataBH::removeLeftoverTemporaryFiles();
}

cGameSaveData* cGameSaveManager::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mGameSaveData.size())) return nullptr;
    return mGameSaveData[static_cast<size_t>(indexIn)].get();
}

// An index outside the list leaves the slot in use as it was, whereas setCurrentGameSaveIndex_GS
// can set it to null when both of its arguments are null.
void cGameSaveManager::setCurrentGameSaveIndex(int indexIn) {
    if (cGameSaveData* s = getSafe(indexIn)) mCurrentGameSave = s;
}

void cGameSaveManager::setCurrentGameSaveIndex_GS(cGameSaveData* gameSaveIn, cGameSaveData* ifNull_SetAsThis) {
    mCurrentGameSave = gameSaveIn ? gameSaveIn : ifNull_SetAsThis;
}

void cGameSaveManager::setAllHeadersHaveBeenLoaded_False() {
    for (auto& s : mGameSaveData)
        if (s) s->mHasHeaderBeenLoaded = false;
}

// Name and flag are cleared together: findFromGooglePlayFileName compares names only where the
// flag is set, so a cleared record cannot match until its name is resolved again.
void cGameSaveManager::resetFromLoad() {
    for (auto& s : mGameSaveData) {
        if (!s) continue;
        s->mAndroidGooglePlay_Filename.clear();
        s->mAndroidGooglePlay_HasFilenameBeenResolved = false;
    }
}

bool cGameSaveManager::load_HeaderData(int indexIn, bool forceLoad) {
    cGameSaveData* s = getSafe(indexIn);
    return s && s->load(true, forceLoad);
}

bool cGameSaveManager::load_CurrentGameFully() {
    return mCurrentGameSave && mCurrentGameSave->load(false, false);
}

// A name match in any slot wins over an empty slot, hence two passes. If slot 1 is not valid and
// slot 2 holds the name, slot 2 is returned. The fallback record is returned as it is, without
// being given the name.
cGameSaveData* cGameSaveManager::findFromGooglePlayFileName(const std::string& filenameIn, bool findEmptyIfNone) {
    for (auto& s : mGameSaveData)
        if (s && s->mAndroidGooglePlay_HasFilenameBeenResolved && s->mAndroidGooglePlay_Filename == filenameIn)
            return s.get();
    if (findEmptyIfNone)
        for (auto& s : mGameSaveData)
            if (s && s->mValidState != cGameSaveData::VALIDSTATE_VALID) return s.get();
    return nullptr;
}

bool cGameSaveManager::gameSave_CanSaveGame() {
    // The main menu passes before the dialogue, platform and party checks, so none of them can
    // refuse a save made there.
    if (cAppStatus::isInMainMenu()) return true;
    if (cDialogueManager::isActive()) return false;
    if (cPlatform::mInstance && !cPlatform::mInstance->canSaveGame()) return false;
    // A save written while the players move between maps would put them at the old map's position on the new
    // map's index; it is refused whatever the mode.
    if (cMapManager::mChangingMapWithFade_TargetMapPosition) return false;
    int counting = 0;
    bool anyOnRoute = false;
    for (cEntity* e : mPlayerEntitiesInGameSave) {
        // Characters skipped here neither count towards the party nor block the save with a
        // waypoint of their own.
        if (!e || !e->mPlayerData || e->mPlayerData->mPlayerState != cPlayerData::STATE_ACTIVE_IN_PARTY) continue;
        if (!e->isOK(true) || e->mIsFalling) continue;
        ++counting;
        if (e->waypoint_HasOverride()) anyOnRoute = true;
    }
    // One counted character on a route is enough to refuse: with three counted and one of them
    // walking to a waypoint, the answer is false.
    if (counting > 0) return !anyOnRoute;
    // Nobody can play on: only the last save of an ended permanent-death game goes through, never a save
    // that would freeze a party of the dead as the slot's state.
    return cGameSettings::MODE_PERMADEATH && mCurrentGameSave && mCurrentGameSave->mPermaDeath_Complete;
}

bool cGameSaveManager::saveCurrentGame(bool showSaveAnimation, bool savingAsNewGame) {
    mSavingAsNewGame = savingAsNewGame;
    // Restarted before the gate is asked, so a refused or failed attempt waits a full delay
    // instead of being tried again on the next update.
    autoSave_ResetCount();
    bool allowed = cGameSpecificFunctions::mInstance ? cGameSpecificFunctions::mInstance->gameSave_CanSaveGame()
                                                     : gameSave_CanSaveGame();
    if (!allowed) {
        mLastSaveCurrentGameResult = SAVECURRENT_REFUSED;
        return false;
    }
    if (showSaveAnimation) cWindow_SaveAnimation::setShouldBeVisible(true);
    // True here means only that the save was built and handed over, which is why the result
    // becomes SAVECURRENT_WRITING and not SAVECURRENT_SAVED.
    const bool saved = saveCurrentGame_Immediately();
    mSavingAsNewGame = false;
    mLastSaveCurrentGameResult = saved ? SAVECURRENT_WRITING : SAVECURRENT_FAILED;
    // The sign must not claim a save that did not happen.
    if (!saved && showSaveAnimation) cWindow_SaveAnimation::setShouldBeVisible(false);
    return saved;
}

bool cGameSaveManager::saveCurrentGame_AndWaitForDisk(bool showSaveAnimation, bool savingAsNewGame) {
    if (!saveCurrentGame(showSaveAnimation, savingAsNewGame)) return false;
    saveWrites_Finish();
    // The result has to be read again, because settling the write has just replaced
    // SAVECURRENT_WRITING with the real outcome.
    return mLastSaveCurrentGameResult == SAVECURRENT_SAVED;
}

// Asks only the platform, not the full gate, and leaves the countdown and
// mLastSaveCurrentGameResult alone; saveCurrentGame takes care of those.
bool cGameSaveManager::saveCurrentGame_Immediately() {
    if (cPlatform::mInstance && !cPlatform::mInstance->canSaveGame()) return false;
    if (!mCurrentGameSave) return false;
    return mCurrentGameSave->save();
}

// The record stays in the list and stays the one in use. Only its loaded state is dropped, before
// its file is renamed.
void cGameSaveManager::deleteCurrentGame() {
    if (!mCurrentGameSave) return;
    mCurrentGameSave->mHasHeaderBeenLoaded = false;
    mCurrentGameSave->setValidState_Invalid();
    mCurrentGameSave->mLoadedEntityName.clear();
    mCurrentGameSave->delete_RenameFileForDeletion();
}

void cGameSaveManager::autoSave_ResetCount() {
    autoSave_SecondsTillAutoSave = cGameSettings::AUTOSAVE_DELAY_SECONDS;
}

// Does not save by itself: it sets the countdown to zero, so the next update that is not paused
// makes the attempt. After an accepted request a low-priority one 2 seconds later is dropped, as 1
// of the 3 seconds is left, while an ordinary one goes through and starts the 3 seconds again.
void cGameSaveManager::autoSave_Request(bool lowPrioritySave_checkIfNotCalledTooSoonAfterLast_IgnoreIfHas) {
    if (lowPrioritySave_checkIfNotCalledTooSoonAfterLast_IgnoreIfHas &&
        autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown > 0.0f) {
        cUtil::log("Cannot autosave, called too soon since last time!");
        return;
    }
    autoSave_SecondsTillAutoSave = 0.0f;
    autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown = AUTOSAVE_SAFEGUARD_AUTOSAVECOOLDOWN;
}

namespace {
void settleWrite(cGameSaveData* save, bool wait) {
    // Gives null for a null record or one of another type, and neither has a background write to
    // settle.
    auto* bh = dynamic_cast<cGameSaveDataBH*>(save);
    if (!bh) return;
    if (bh->mPendingWrite != 0) {
        // A write asked for on frame 100 is left alone up to frame 129 and settled from frame 130
        // on, unless the caller wants to wait.
        if (!wait && pf::Time::frameCount() - bh->mPendingWriteFrame < cGameSaveManager::SAVE_REPORT_FRAMES) return;
        bh->save_Finish(true);
    }
    // The record may also have been settled by a load or a newer save of its own.
    if (save != cGameSaveManager::mCurrentGameSave ||
        cGameSaveManager::mLastSaveCurrentGameResult != cGameSaveManager::SAVECURRENT_WRITING ||
        bh->mLastSaveResult == cGameSaveDataBH::SAVERESULT_WRITING)
        return;
    // The checks above let only the slot in use change the shared result, and only while it still
    // says writing, so a later refusal is not overwritten. Anything but SAVERESULT_OK counts as
    // failed.
    const bool written = bh->mLastSaveResult == cGameSaveDataBH::SAVERESULT_OK;
    cGameSaveManager::mLastSaveCurrentGameResult =
        written ? cGameSaveManager::SAVECURRENT_SAVED : cGameSaveManager::SAVECURRENT_FAILED;
    // The sign must not claim a save that did not happen.
    if (!written) cWindow_SaveAnimation::setShouldBeVisible(false);
}
} // namespace

void cGameSaveManager::saveWrites_Update() {
    // Goes through every record, since the slot in use may have changed while an earlier one's
    // write was still on its way.
    for (const auto& s : mGameSaveData)
        settleWrite(s.get(), false);
}

void cGameSaveManager::saveWrites_Finish() {
    for (const auto& s : mGameSaveData)
        settleWrite(s.get(), true);
}

void cGameSaveManager::autoSave_Update() {
    autoSave_UpdateWithDelta(pf::Time::deltaTime());
}

void cGameSaveManager::autoSave_UpdateWithDelta(float dt) {
    // Runs ahead of the pause check, so a finished write is still reported while a menu or
    // dialogue holds the timers.
    saveWrites_Update();
    // Menus, dialogues and the rest freeze both timers.
    if (cGameTimer::isPaused_Except(-1)) return;
    if (autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown > 0.0f)
        autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown -= dt;
    autoSave_SecondsTillAutoSave -= dt;
    if (autoSave_SecondsTillAutoSave > 0.0f) return;
    const bool allowed = cGameSpecificFunctions::mInstance ? cGameSpecificFunctions::mInstance->gameSave_CanSaveGame()
                                                           : gameSave_CanSaveGame();
    // A refusal or switched-off autosave restarts the whole delay. The saving branch needs no
    // reset of its own because saveCurrentGame does it first.
    if (cGameSettings::AUTOSAVE_ENABLED && allowed)
        saveCurrentGame(true, false);
    else
        autoSave_ResetCount();
}

// The index is not checked and must lie within the array; playerEntity_GetSafe is the checked way
// in. The reference makes a newly spawned entity land in its slot, so later calls return the same
// one.
cEntity* cGameSaveManager::playerEntity_Get(int indexIn, bool createIfNull) {
    cEntity*& place = mPlayerEntitiesInGameSave[static_cast<size_t>(indexIn)];
    if (!place && createIfNull) place = cEntity::container_SpawnNew_AsPlayer(nullptr);
    return place;
}

cEntity* cGameSaveManager::playerEntity_GetSafe(int indexIn, bool createIfNull) {
    if (indexIn < 0 || indexIn >= MAX_ENTITIES) return nullptr;
    return playerEntity_Get(indexIn, createIfNull);
}

void cGameSaveManager::playerEntity_Reset_PrepareForGameLoad() {
    for (cEntity* e : mPlayerEntitiesInGameSave)
        if (e) e->setActive(false);
    // The first slot must have an entity to load into, so it is created if missing and then
    // switched off like the others.
    if (cEntity* e = playerEntity_Get(0, true)) e->setActive(false);
}

std::vector<cEntity*> cGameSaveManager::playerEntity_GetAllActive_Slow(bool includeDeath) {
    std::vector<cEntity*> out;
    for (cEntity* e : mPlayerEntitiesInGameSave)
        if (e && e->isOK(includeDeath) && !e->mIsFalling) out.push_back(e);
    return out;
}

cEntity* cGameSaveManager::playerEntity_GetFromPlayerType(int playerTypeIn) {
    for (cEntity* e : mPlayerEntitiesInGameSave)
        if (e && e->mPlayerData && e->mPlayerData->mPlayerType == playerTypeIn) return e;
    return nullptr;
}

bool cGameSaveManager::playerEntity_AreAnyFollowingAWaypoint() {
    for (cEntity* e : mPlayerEntitiesInGameSave)
        if (e && e->mPlayerData && e->waypoint_HasOverride()) return true;
    return false;
}

// Slot order decides: the lowest slot that is alive, active and controlled by a player wins.
// Passing the current character as exceptThis finds a replacement for it.
cEntity* cGameSaveParty::playerEntity_GetFirstAlivePlayer_MustBeControlledByPlayer(cEntity* exceptThis) {
    for (cEntity* e : mPlayerEntitiesInGameSave)
        if (e && !e->mIsDead && e != exceptThis && e->mControlledByPlayer && e->mIsActive) return e;
    return nullptr;
}

cEntity* cGameSaveParty::playerEntity_GetFirstCompanionEntity(bool mustBeAlive, bool mustBeUnlocked,
                                                              bool mustBeAcitve) {
    cEntity* e = mPlayerEntitiesInGameSave_Companion;
    if (!e) return nullptr;
    if (mustBeAlive && e->mIsDead) return nullptr;
    if (mustBeAcitve && !e->mIsActive) return nullptr;
    if (!e->mPlayerData) return nullptr;
    // The pointer was stored earlier by playerEntity_FindAndSetCompanionEntity_FromGameLoad, so
    // the type is checked again on each call.
    if (e->mPlayerData->mPlayerType != cPlayerData::TYPE_AI_COMPANION) return nullptr;
    if (mustBeUnlocked && e->mPlayerData->mPlayerState == cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET)
        return nullptr;
    // Applies whatever the three flags say: a companion that is not part of the game is never
    // returned.
    if (e->mPlayerData->mPlayerState == cPlayerData::STATE_INACTIVE_NOTPARTOFGAME) return nullptr;
    return e;
}

void cGameSaveManager::playerEntity_FindAndSetCompanionEntity_FromGameLoad() {
    for (cEntity* e : mPlayerEntitiesInGameSave)
        if (e && e->mPlayerData && e->mPlayerData->mPlayerType == cPlayerData::TYPE_AI_COMPANION) {
            mPlayerEntitiesInGameSave_Companion = e;
            return;
        }
}

void cGameSaveManager::resetAllForTest() {
    autoSave_SecondsTillAutoSave = 10.0f;
    autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown = 0.0f;
    // Destroys the records, so the pointer to the one in use must be nulled with them. The player
    // entities are not destroyed, only forgotten.
    mGameSaveData.clear();
    mCurrentGameSave = nullptr;
    mPlayerEntitiesInGameSave.fill(nullptr);
    mPlayerEntitiesInGameSave_WORKING_USEWITHLOOPS.fill(nullptr);
    mPlayerEntitiesInGameSave_Companion = nullptr;
    mSavingAsNewGame = false;
    mLastSaveCurrentGameResult = SAVECURRENT_NONE;
}
