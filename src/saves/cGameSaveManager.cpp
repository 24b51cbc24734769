#include "saves/cGameSaveManager.h"

#include "entities/cPlayerData.h"

#include "core/cGameTimer.h"
#include "entities/cEntity.h"
#include "platform/Time.h"

void cGameSaveManager::init() {
    mGameSaveData.clear();
    for (int i = 0; i < cGameSettings::GAMESAVE_MAXSAVESLOTS; i++)
        mGameSaveData.push_back(std::make_unique<cGameSaveDataBH>(i));
    mCurrentGameSave = mGameSaveData[0].get();
    autoSave_ResetCount();
}

void cGameSaveManager::setCurrentGameSave(int slotIn) {
    if (slotIn >= 0 && slotIn < static_cast<int>(mGameSaveData.size())) mCurrentGameSave = mGameSaveData[slotIn].get();
}

void cGameSaveManager::autoSave_ResetCount() {
    mAutoSave_Count = cGameSettings::AUTOSAVE_DELAY_SECONDS;
}

void cGameSaveManager::autoSave_Update() {
    if (mAutoSave_LowPriorityCooldown > 0.0f) mAutoSave_LowPriorityCooldown -= pf::Time::deltaTime();
    if (cGameTimer::mIsPausedOverall) return;
    mAutoSave_Count -= pf::Time::deltaTime();
    if (mAutoSave_Count > 0.0f) return;
    if (!cGameSettings::AUTOSAVE_ENABLED || !saveCurrentGame(false, false)) autoSave_ResetCount();
}

void cGameSaveManager::autoSave_Request(bool lowPrioritySave_checkIfNotCalledTooSoonAfterLast_IgnoreIfHas) {
    if (lowPrioritySave_checkIfNotCalledTooSoonAfterLast_IgnoreIfHas) {
        if (mAutoSave_LowPriorityCooldown > 0.0f) return;
        mAutoSave_LowPriorityCooldown = AUTOSAVE_LOWPRIORITY_SAFEGUARD_SECONDS;
    }
    mAutoSave_Count = 0.0f;
}

bool cGameSaveManager::saveCurrentGame(bool, bool) {
    autoSave_ResetCount();
    if (!mCurrentGameSave) return false;
    return mCurrentGameSave->save();
}

void cGameSaveManager::deleteCurrentGame() {
    if (!mCurrentGameSave) return;
    mCurrentGameSave->mHasHeaderBeenLoaded = false;
    mCurrentGameSave->mValidState = cGameSaveData::VALIDSTATE_INVALID;
    mCurrentGameSave->mName.clear();
    mCurrentGameSave->delete_RenameFileForDeletion();
}

bool cGameSaveManager::load_CurrentGameFully() {
    return mCurrentGameSave && mCurrentGameSave->load_BinaryContent();
}

bool cGameSaveManager::load_HeaderData(int slotIn, bool forceLoad) {
    if (slotIn < 0 || slotIn >= static_cast<int>(mGameSaveData.size())) return false;
    cGameSaveDataBH* s = mGameSaveData[slotIn].get();
    if (s->mHasHeaderBeenLoaded && !forceLoad) return true;
    return s->load_HeaderOnly();
}

void cGameSaveManager::setAllHeadersHaveBeenLoaded_False() {
    for (auto& s : mGameSaveData)
        s->mHasHeaderBeenLoaded = false;
}

cEntity* cGameSaveManager::playerEntity_Get(int indexIn, bool createIfNull) {
    if (!mPlayerEntitiesInGameSave[indexIn] && createIfNull)
        mPlayerEntitiesInGameSave[indexIn] = cEntity::container_SpawnNew_AsPlayer(nullptr);
    return mPlayerEntitiesInGameSave[indexIn];
}

cEntity* cGameSaveManager::playerEntity_GetSafe(int indexIn, bool createIfNull) {
    if (indexIn < 0 || indexIn >= MAX_ENTITIES) return nullptr;
    return playerEntity_Get(indexIn, createIfNull);
}

void cGameSaveManager::playerEntity_Reset_PrepareForGameLoad() {
    for (cEntity* e : mPlayerEntitiesInGameSave)
        if (e) e->setActive(false);
    if (cEntity* e = playerEntity_Get(0, true)) e->setActive(false);
}

// LATER(entities): player types
// Player types live in the player data, which comes with the entities subsystem.
void cGameSaveManager::playerEntity_FindAndSetCompanionEntity_FromGameLoad() {
    mCompanionEntity = nullptr;
}

cEntity* cGameSaveManager::playerEntity_GetFirstAlivePlayer_MustBeControlledByPlayer(cEntity* exceptThis) {
    for (cEntity* e : mPlayerEntitiesInGameSave)
        if (e && e != exceptThis && e->mControlledByPlayer && e->mIsActive && !e->mIsDead) return e;
    return nullptr;
}

cEntity* cGameSaveManager::playerEntity_GetFirstCompanionEntity(bool mustBeAlive, bool, bool mustBeActive) {
    cEntity* e = mCompanionEntity;
    if (!e || (mustBeAlive && e->mIsDead) || (mustBeActive && !e->mIsActive)) return nullptr;
    return e;
}

cEntity* cGameSaveManager::playerEntity_GetFromPlayerType(int playerTypeIn) {
    for (cEntity* e : mPlayerEntitiesInGameSave)
        if (e && e->mPlayerData && e->mPlayerData->mPlayerType == playerTypeIn) return e;
    return nullptr;
}

std::vector<cEntity*> cGameSaveManager::playerEntity_GetAllActive_Slow(bool includeDeadIn) {
    std::vector<cEntity*> out;
    for (cEntity* e : mPlayerEntitiesInGameSave)
        if (e && e->mPlayerData && e->mIsActive && (includeDeadIn || !e->mIsDead)) out.push_back(e);
    return out;
}

bool cGameSaveManager::playerEntity_AreAnyFollowingAWaypoint() {
    for (cEntity* e : mPlayerEntitiesInGameSave)
        if (e && e->mWaypoint_Following && e->mWaypoint_Following->mIsActive) return true;
    return false;
}

void cGameSaveManager::resetAll() {
    mGameSaveData.clear();
    mCurrentGameSave = nullptr;
    mPlayerEntitiesInGameSave.fill(nullptr);
    mPlayerEntitiesInGameSave_WORKING_USEWITHLOOPS.fill(nullptr);
    mCompanionEntity = nullptr;
    mAutoSave_Count = 0.0f;
    mAutoSave_LowPriorityCooldown = 0.0f;
}
