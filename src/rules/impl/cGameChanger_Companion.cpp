// The companion family of the rule hub: who the party's companion is.
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"

cEntity* cGameChanger::companion_GetCurrentEntityThatIsntPlayerControlled_InParty() {
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave)
        if (e && e->isOK(true) && e->mPlayerData && !e->mControlledByPlayer &&
            e->mPlayerData->mPlayerState == cPlayerData::STATE_ACTIVE_IN_PARTY)
            return e;
    return nullptr;
}

// ---- Who is the other entity, unlocking, switching, wait and follow ----

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "content/DBAchievementBH.h"
#include "content/DBTutorialBH.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cAIManagerBH.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cPlayer.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/Object.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cCamera.h"
#include "world/cMapPresenter.h"

cEntity* cGameChanger::companion_GetOtherEntity_FromPlayer(cPlayer* sourcePlayer, bool mustBeActive) {
    if (!sourcePlayer) return nullptr;
    cEntity* controlled = sourcePlayer->mCurrentlyControllingEntity;
    cEntity* companion = cGameSaveManager::playerEntity_GetFirstCompanionEntity(false, false, false);
    if (controlled && controlled == companion)
        return cGameSaveManager::playerEntity_GetFromPlayerType(
            sourcePlayer->isMainPlayer() ? cPlayerData::TYPE_MAIN_PLAYER : cPlayerData::TYPE_PLAYER_2);
    return cGameSaveManager::playerEntity_GetFirstCompanionEntity(false, false, mustBeActive);
}

bool cGameChanger::companion_UnlockNext(cPlayer* sourcePlayer) {
    cEntity* found = nullptr;
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave)
        if (e && e->mPlayerData && e->mPlayerData->mPlayerType == cPlayerData::TYPE_AI_COMPANION &&
            e->mPlayerData->mPlayerState == cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET) {
            found = e;
            break;
        }
    if (!found) {
        cUtil::log("Could not find a locked companion!");
        return false;
    }
    found->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    cEntity* own = sourcePlayer ? sourcePlayer->mCurrentlyControllingEntity : nullptr;
    if (own && own->mPlayerData) found->mPlayerData->mSpawnPosition = own->mPlayerData->mSpawnPosition;
    DBTutorialBH::notify_Companion_Unlocked(sourcePlayer);
    if (sourcePlayer && sourcePlayer->mPlayerWindow) sourcePlayer->mPlayerWindow->sync_FromCompanionStateChanged(true);
    if (DBAchievementBH::aCompanion_Unlock) DBAchievement::processAchievement(DBAchievementBH::aCompanion_Unlock, true);
    return true;
}

namespace {

bool mountBusy(const cEntity* e) {
    return e && e->mExtension_Mount && e->mExtension_Mount->isEnteringOrExitingOrStartingUp();
}

void refusal(cPlayer* p, const std::string& reasonIn, bool isFromPlayerMenu, bool showErrorMessages) {
    if (!showErrorMessages) return;
    if (isFromPlayerMenu)
        cWindow_Message::reqNew_OK_Error(p, cTextCol::red(reasonIn), nullptr);
    else
        cVisualLogManager::addGeneric(cTextCol::red(reasonIn));
    cAudioSFX::play(cAudioSFXBH::sCompanionToggle_Fail, 1.0f);
}

void stopFishing(cEntity* e) {
    if (e && e->isFishing()) cFishingGameManager::deactivate_IfEntity(e);
}

} // namespace

bool cGameChanger::companion_ToggleControlling(cPlayer* sourcePlayer, bool isFromPlayerMenu, bool showErrorMessages,
                                               bool isFromDeath) {
    cEntity* a = sourcePlayer ? sourcePlayer->mCurrentlyControllingEntity : nullptr;
    if (!a) return false;
    cEntity* b = companion_GetOtherEntity_FromPlayer(sourcePlayer, true);
    if (!b || !b->mPlayerData) {
        refusal(sourcePlayer, cLanguage::COMPANION_SWITCH_CANNOT, isFromPlayerMenu, showErrorMessages);
        return false;
    }
    if (b->mControlledByPlayer) {
        refusal(sourcePlayer, cLanguage::COMPANION_SWITCH_CANNOT_OCCUPIED, isFromPlayerMenu, showErrorMessages);
        return false;
    }
    const bool offScreen = !b->mMapPosition || !b->mMapPosition->isInCameraScope();
    if (b->mIsDead || offScreen || b->mPlayerData->mPlayerState == cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET ||
        (!isFromDeath && (mountBusy(a) || mountBusy(b)))) {
        refusal(sourcePlayer, cLanguage::COMPANION_SWITCH_CANNOT, isFromPlayerMenu, showErrorMessages);
        return false;
    }
    b->player_SetAsCurrentlyControlling(sourcePlayer);
    for (cEntity* e : {a, b}) {
        if (e->mIsActive) e->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
        e->resetFromJustTeleported(false);
        e->syncPlayer_EntityNameAndHPBarFromChange();
        stopFishing(e);
        mount_RequestExit(e, nullptr, true);
    }
    if (sourcePlayer->mPlayerWindow) sourcePlayer->mPlayerWindow->sync_SyncAllPlayerWindows_Everything(true);
    cPlayer* other = sourcePlayer->getOtherCardGamePlayer();
    if (other && other->mIsActive_ && other->mPlayerWindow)
        other->mPlayerWindow->sync_SyncAllPlayerWindows_Everything(true);
    cEntity* lastHit = a->mPlayerData->mAI_LastHitEntity;
    if (lastHit && lastHit->isOK(true) && cAIManagerBH::isCombatTargetValid(a, lastHit, false))
        cAIManagerBH::setCombatTarget(a, lastHit);
    cVisualLogManager::addGeneric(cLanguage::COMPANION_SWITCH_SUCCESS(b));
    cCamera::followTargetEntity_ResyncAllActiveEntities(false);
    cAudioSFX::play(cAudioSFXBH::sCompanionToggle, 1.0f);
    return true;
}

void cGameChanger::companion_SetInstructionForOther_Wait(cPlayer* sourcePlayer) {
    cEntity* b = companion_GetOtherEntity_FromPlayer(sourcePlayer, false);
    if (!b || !b->mPlayerData || b->mIsDead) return;
    b->mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP;
    b->resetFromJustTeleported(false);
    if (sourcePlayer->mPlayerWindow) sourcePlayer->mPlayerWindow->sync_FromCompanionStateChanged(true);
}

void cGameChanger::companion_SetInstructionForOther_Follow(cPlayer* sourcePlayer) {
    cEntity* b = companion_GetOtherEntity_FromPlayer(sourcePlayer, false);
    if (!b || !b->mPlayerData || b->mIsDead) return;
    b->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    if (cEntity* own = sourcePlayer->mCurrentlyControllingEntity) {
        teleport_SendEntityTo(b, static_cast<float>(static_cast<int>(own->mMapPosition->mX)),
                              static_cast<float>(static_cast<int>(own->mMapPosition->mY)), own->mMapPosition->mMapIndex,
                              false);
        cQuickEffect_TeleportNPC_Appear::request(own->object() ? own->object()->position() : own->getPosition(),
                                                 cUtil::calcSortingOrderFromMapPosition(own->mMapPosition->mY) + 1);
    }
    b->resetFromJustTeleported(false);
    cMapPresenter::sync_Request();
    b->syncPlayer_EntityNameAndHPBarFromChange();
    b->syncPlayer_AnimationDeadOrIdleFromEnterGame(true);
    if (sourcePlayer->mPlayerWindow) sourcePlayer->mPlayerWindow->sync_FromCompanionStateChanged(true);
}
