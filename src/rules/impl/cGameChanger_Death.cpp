// The death family: what a death means for each kind of entity, the death screen with its crystal-bean
// offer, the experience penalty, the rewards of a kill, and every way back to life.
#include <string>

#include "ambience/cAudioCollection_Entity.h"
#include "ambience/cAudioMusic.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cQuickEffect_CrystalBean.h"
#include "combat/cEntityExtension_Status.h"
#include "combat/cFormulaManager.h"
#include "combat/cProjectile.h"
#include "combat/cSummonManager.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cRandomMiniBoss.h"
#include "input/cInputManager.h"
#include "input/cWindow_Thumbpads.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "menus/cWindow_PlayerMenu.h"
#include "menus/cWindow_Respawn_CrystalBean.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/Object.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveData.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManagerBH.h"
#include "story/DBAchievement.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cWindow_BossHP.h"
#include "ui/hud/cWindow_Corners_Blood.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"
#include "world/cMapHPBar.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"
#include "world/cMapText_EntityName.h"

namespace {
bool inPlayerStatesOneToThree(const cEntity* e) {
    const int32_t s = e->mPlayerData->mPlayerState;
    return s == cPlayerData::STATE_ACTIVE_IN_PARTY || s == cPlayerData::STATE_BENCHED_AND_HIDDEN ||
           s == cPlayerData::STATE_WAITING_ON_MAP;
}

cWindow_PlayerStats* statsWindowOf(const cEntity* e) {
    const cPlayer* p = e ? e->mControlledByPlayer : nullptr;
    return p && p->mPlayerWindow ? p->mPlayerWindow->mWindow_PlayerStats : nullptr;
}

// A seat's character has died: its input, windows and the screen react.
void deathFeedback_Seat(cEntity* e) {
    cPlayer* seat = e->mControlledByPlayer;
    // A finger still on a stick would steer the next body the seat takes.
    if (cUtil::isMobile()) cWindow_Thumbpads::resetThumbpads();
    cFishingGameManager::deactivate_IfEntity(e);
    if (cInputManager* in = seat->mInputManager_Mem.get()) {
        if (in->mJoypadWrapper) in->mJoypadWrapper->vibration_Request(0.8f, 1.0f);
        in->reset_Everything(true, true);
    }
    e->setRigidbyVelocityZero();
    // An item held in drag and drop is put back, not dropped by the dead hand.
    if (seat->mDragAndDropManager) seat->mDragAndDropManager->reset();
    if (cWindow_PlayerStats* w = statsWindowOf(e)) w->syncHP(e);
    cWindow_Corners_Blood::STATICrequest(2.0f);
    if (seat->mPlayerWindow) seat->mPlayerWindow->closeAll_FromPlayerHit();
    cCamera::shake_Request(2.0f);
    if (cUtil::randomChance(0.3f)) cAudioSFX::play(cAudioSFXBH::sEntity_MonsterDie, cUtil::randomFloat(0.5f, 1.0f));
    cGameChangerBH::death_HandleDeath_PlayerPenalty(e, e->mPlayerData, true);
}

// Nobody can carry on: the death screen, or the end of a permanent-death game.
void deathScreen(cEntity* dead, int32_t highestLevel) {
    // The fight is over for this hero; the death music, not the next track, follows the bar.
    cWindow_BossHP::ensureResetAndClosed(false, true);
    cAudioMusic::playDeathMusic();
    if (cGameSettings::MODE_PERMADEATH) {
        if (cGameSaveManager::mCurrentGameSave) cGameSaveManager::mCurrentGameSave->mPermaDeath_Complete = true;
        cGameSaveManager::saveCurrentGame(true, false);
        cWindow_Message::reqNew_OK(nullptr,
                                   "Death has taken you, level " + std::to_string(highestLevel) +
                                       "!\n\nPermanent-Death mode is enabled.\n\nThank you for playing.",
                                   std::make_shared<cAction>(cActionManager::GAME_PERMADEATH_RETURN_TO_MAINMENU, 0,
                                                             0.34f, nullptr, 0, 1.0f, nullptr));
        return;
    }
    const bool offered = cGameChanger::crystalBean_ShowRequestIfPossible(dead);
    cFadeManager::request_FadeToBlack(
        offered ? cGameChanger::DEATH_FADE_SPEED_WITHCRYSTALBEAN : cGameChanger::DEATH_FADE_SPEED,
        std::make_shared<cAction>(cActionManager::GAME_PLAYER_RESPAWNALLPLAYERS_FROMDEATHSCREENFADE, 0, 0.0f, nullptr,
                                  0, 1.0f, nullptr),
        nullptr, false);
}

void handlePlayerDeath(cEntity* e) {
    // 4a.
    cGameChanger::mount_ExitIMMEDIATELY_NoAnimation(e, false);
    e->mStatHP_ = 0;
    e->mPlayerData->mStatMP = 0;
    e->mPlayerData->mStatSP = 0;
    // 4b, 4c.
    if (e->mControlledByPlayer) {
        deathFeedback_Seat(e);
    } else if (cWindow_PlayerStats* w =
                   statsWindowOf(cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr)) {
        w->syncCompanion_HPOnly(e, true);
        w->syncCompanion_StatusOnly(e);
    }
    // 4d.
    bool someoneCanCarryOn = false;
    // Another seat still plays on with a living character of its own.
    bool otherSeatPlaysOn = false;
    int32_t highestLevel = 0;
    const int32_t deadMap = e->mMapPosition ? e->mMapPosition->mMapIndex : 0;
    for (cEntity* other : cGameSaveManager::mPlayerEntitiesInGameSave) {
        if (!other || !other->mPlayerData) continue;
        highestLevel = std::max(highestLevel, other->mPlayerData->mLevel);
        if (other == e || other->mIsDead || !other->mIsActive) continue;
        const bool inParty =
            other->mControlledByPlayer || other->mPlayerData->mPlayerState == cPlayerData::STATE_ACTIVE_IN_PARTY;
        if (inParty && other->mMapPosition && other->mMapPosition->mMapIndex == cCamera::mMapPosition.mMapIndex &&
            other->mMapPosition->mMapIndex == deadMap) {
            someoneCanCarryOn = true;
            if (other->mControlledByPlayer) otherSeatPlaysOn = true;
            // A survivor's open menu still shows the dead one as alive.
            if (cPlayer* seat = other->mControlledByPlayer)
                if (cPlayerWindowCollection* windows = seat->mPlayerWindow)
                    if (cWindow_PlayerMenu* menu = windows->mWindow_PlayerMenu; menu && menu->mIsActive) menu->sync();
        }
    }
    // 4e: the seat takes over another party member. A refused takeover would leave the seat on a dead
    // hero with no death screen, so it counts as nobody carrying on, unless the other seat plays on: then
    // this seat waits on its fallen hero until a revival, or until the other falls too.
    bool carriedOn = someoneCanCarryOn && !e->mControlledByPlayer;
    if (someoneCanCarryOn && e->mControlledByPlayer) {
        carriedOn =
            cGameChanger::companion_ToggleControlling(e->mControlledByPlayer, false, false, true) || otherSeatPlaysOn;
        if (carriedOn) cCamera::followTargetEntity_ResyncAllActiveEntities(false);
    }
    // 4g before 4f: the death screen starts a fade to black, during which no entity takes damage, so the party
    // falls with its leader first.
    cGameChanger::creatureParty_KillAllParty(e);
    // 4f.
    if (!carriedOn) deathScreen(e, highestLevel);
}

} // namespace

void cGameChanger::death_ForceKill_UsuallyForEnemyOnly(cEntity* e, bool playDeathAnimation) {
    if (!e) return;
    e->mStatHP_ = 0;
    death_HandleDeath(e, nullptr, playDeathAnimation);
}

void cGameChanger::death_HandleDeath(cEntity* e, cEntity* killerIn, bool playDeathAnimation) {
    // 1.
    if (!e || e->mIsDead) return;
    e->mIsDead = true;
    e->setRigidbyVelocityZero();
    // Projectiles riding on it end with it.
    e->parentedProjectile_RemoveAll();
    e->pathFinding_Remove();
    e->mAI_IsAttacking = false;
    e->mAI_IsLeaping = false;
    // 2.
    cCharacterData* character = e->getCharacter();
    if (playDeathAnimation) {
        const bool revivable = character && character->mDeath_CanBeRevived;
        const int32_t state =
            revivable ? cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED : cEntityPlaceholder::STATE_DEAD;
        e->setPlaceholderState(state);
        if (character) character->mEntityState_Current = state;
        // A resident's death changes its home's completion (met for a boss, unmet for anyone else).
        if (character && character->mBelongsToRegion && character->mBelongsToRegion->mProsperityData)
            character->mBelongsToRegion->mProsperityData->recalcProsperity();
        if (e->mCreaturePartyData) e->mCreaturePartyData->mEntityState_Current = state;
        if (revivable) {
            e->animation_SetDead_CanBeRevived(true, false);
            // The label stays and reads that the character lies dead, so players know a revival can reach it.
            if (cMapText_EntityName* n = e->entityName_Get(true); n && !character->mName.empty())
                n->setText(character->mName, e, nullptr, 1.0f);
        } else {
            e->animation_SetDead(true, false);
            if (e->mEntityName) e->mEntityName->fadeOut();
        }
        e->mDeathBackupCounter = 2;
    }
    // 3.
    if (e->mLinkedPlaceholder && e->mLinkedPlaceholder->mSummon_IsASummon)
        cSummonManager::removeFromArray(e->mLinkedPlaceholder);
    e->automove_Delete();
    e->status_Reset_DontRecalcEntity(false);
    if (e->mPlayerData) {
        // 4.
        handlePlayerDeath(e);
    } else {
        // 5.
        e->mStatHP_ = 0;
        if (e->mEntityData && e->mEntityData->mAudioCollection)
            cAudioSFX::playFromDistance(e->mEntityData->mAudioCollection->mDeath, e->mMapPosition, 1.0f);
        if (e->isBoss()) cAudioSFX::playFromDistance(cAudioSFXBH::sEntity_BossBeat, e->mMapPosition, 1.0f);
        if (e->mEntityData && e->mEntityData->mAction_OnDeath)
            cActionManager::processAction(e->mEntityData->mAction_OnDeath.get(), nullptr, nullptr, nullptr, 1, nullptr,
                                          nullptr, nullptr);
        if (killerIn && e->mLegitimateKill && (killerIn->mPlayerData || killerIn->mCreaturePartyData)) {
            if (cFormulaManager::mInstance)
                exp_Give(killerIn, static_cast<float>(cFormulaManager::mInstance->calcEXPFromDeadEntity(e, killerIn)),
                         cUtil::randomFloat(0.9f, 1.2f), true, false);
            itemDrops_HandleDropsFromDeadEnemy(e);
            journal_EntityHunting_NotifyKilled(e);
            cRandomMiniBoss::notify_EnemyKilled(e, killerIn);
        }
        if (DBAchievement::mInstance) DBAchievement::mInstance->notify_EnemyKilled(e, killerIn);
    }
    // 6.
    if (e->mPlayerData) e->syncPlayer_EntityNameAndHPBarFromChange();
    if (!playDeathAnimation) death_HandleDeath_AnimationFinished(e);
}

void cGameChanger::death_HandleDeath_AnimationFinished(cEntity* e) {
    if (!e || !e->mIsDead || e->mPlayerData) return;
    if (cCreatureParty* c = e->mCreaturePartyData) {
        if (!c->mTemporariliyDisableDeathMessage) cVisualLogManager::addGeneric(cLanguage::creature_Died(c));
        c->mTemporariliyDisableDeathMessage = false;
        e->entityName_Remove();
        if (e->object()) e->object()->setLocalScale({0, 0});
        creatureParty_SyncGUI(e, nullptr);
        return;
    }
    const cCharacterData* c = e->getCharacter();
    if (!c || e->isBoss() || c->mEntityState_Current == cEntityPlaceholder::STATE_DEAD) e->setActive(false);
}

void cGameChangerBH::death_HandleDeath_PlayerPenalty(cEntity*, cPlayerData* p, bool showVisualMessage) {
    if (!p) return;
    const float lost = exp_Take(p, cGameSettings::PLAYER_DEATHPENALTY_EXPTNLLOSSPERC * p->mEXPTNL, 1.0f);
    if (showVisualMessage && static_cast<int64_t>(lost) > 0)
        cVisualLogManager::addGeneric(cLanguage::EXPERIENCE_LOST_FROMDEATH(lost));
}

// ---- The crystal bean --------------------------------------------------------------------------------------

bool cGameChanger::crystalBean_ShowRequestIfPossible(cEntity* e) {
    cWindow_Respawn_CrystalBean* w = cWindow_Respawn_CrystalBean::mSpecificClassInstance;
    if (!e || !e->mControlledByPlayer || !w || !DBItem::mDefaultItemCrystalBean || !e->mInventory) return false;
    if (e->mInventory->getQuantity(DBItem::mDefaultItemCrystalBean) < 1) return false;
    w->mCurrentRequestedEntity = e;
    // The offer is shared by the seats: it listens to the fallen entity's seat, whose input is only window clicks
    // while it lies dead.
    w->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, e->mControlledByPlayer);
    return true;
}

void cGameChanger::crystalBean_Fulfil(cEntity* e) {
    // 1.
    if (!e || !e->mControlledByPlayer || !e->mIsActive || !e->mIsDead || !e->mPlayerData) return;
    // 2.
    if (cWindow_Respawn_CrystalBean* w = cWindow_Respawn_CrystalBean::mSpecificClassInstance)
        w->setActive(false, false);
    if (e->mInventory) e->mInventory->removeQuantity(DBItem::mDefaultItemCrystalBean, 1, true, false);
    cAudioSFX::play(cAudioSFXBH::sItem_Use_CrystalBean, 1.0f);
    // 3. Fading back drops the pending respawn at the spawn point.
    cFadeManager::request_FadeFromBlack_AsssumedAlreadyBlack(2.0f, nullptr, false);
    // 4.
    for (cEntity* other : cGameSaveManager::mPlayerEntitiesInGameSave)
        if (other && other != e && other->mPlayerData &&
            other->mPlayerData->mPlayerState == cPlayerData::STATE_ACTIVE_IN_PARTY)
            teleport_SendEntityTo(other, e->mMapPosition->mX, e->mMapPosition->mY, e->mMapPosition->mMapIndex, false);
    // 5.
    death_RespawnAllPlayerEntities(true, false, nullptr, false, false, false);
    cMapPresenter::sync_Request();
    const pf::Vec2 at = e->object() ? e->object()->position() : e->getPosition();
    cQuickEffect_CrystalBean::request(at, e->object(),
                                      cUtil::calcSortingOrderFromMapPosition(e->mMapPosition->mY + 0.02f));
    cCamera::followTargetEntity_ResyncAllActiveEntities(false);
}

// ---- Back to life ------------------------------------------------------------------------------------------

void cGameChanger::death_RespawnAllPlayerEntities(bool saveGameNow, bool sendEntitiesToSpawnPoint,
                                                  const cMapPosition* overrideIn, bool teleportEntities1by1,
                                                  bool dontDoAnythingToAliveEntities, bool wasFromSettingSpawn) {
    // 1.
    cAudioMusic::mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared_ = false;
    cAudioMusic::mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared_ = false;
    // 2.
    cMapPosition target;
    bool hasTarget = overrideIn != nullptr;
    if (overrideIn) target = *overrideIn;
    bool onlyDead = dontDoAnythingToAliveEntities;
    std::vector<cEntity*> listed;
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave) {
        if (!e || !e->mPlayerData || !inPlayerStatesOneToThree(e)) continue;
        if (dontDoAnythingToAliveEntities && !e->mIsDead) continue;
        death_RespawnPlayerEntity(e, false, 1.0f, true);
        if (!hasTarget) {
            target = e->mPlayerData->mSpawnPosition;
            hasTarget = true;
        }
        const int32_t s = e->mPlayerData->mPlayerState;
        if (dontDoAnythingToAliveEntities &&
            (s == cPlayerData::STATE_ACTIVE_IN_PARTY || s == cPlayerData::STATE_WAITING_ON_MAP))
            listed.push_back(e);
    }
    if (!hasTarget) {
        // Nothing to respawn and nowhere given: the start of a new game is the one safe place.
        cUtil::log("death_RespawnAllPlayerEntities: no position and no entity to respawn; using the new game's start");
        target = cNewGameManagerBH::NEWGAME_STARTINGPOSITION;
    }
    // 3.
    if (cWindow_Respawn_CrystalBean* w = cWindow_Respawn_CrystalBean::mSpecificClassInstance)
        w->setActive(false, false);
    const int32_t mapBefore = cMapManager::mCurrentMapIndex;
    cCamera::followTargetEntity_ResyncAllActiveEntities(true);
    cUtil::log(std::string("sendEntitiesToSpawnPoint=") + (sendEntitiesToSpawnPoint ? "True" : "False") +
               ", resolvedspawnpos=" + std::to_string(target.mX) + "," + std::to_string(target.mY) +
               " map=" + std::to_string(target.mMapIndex));
    // 4.
    if (sendEntitiesToSpawnPoint) {
        if (teleportEntities1by1 && !listed.empty()) {
            for (cEntity* e : listed)
                teleport_SendEntityTo(e, target.mX, target.mY, target.mMapIndex, false);
        } else if (target.mMapIndex != mapBefore && !wasFromSettingSpawn) {
            // A spawn point on another map: that map is loaded with the party carried over, as any journey without a
            // fade does; moved alone, the party would stand on the spawn's tiles of the map still loaded. Touching a
            // spawn point never changes the map: the point stands on the one loaded.
            teleport_SendAllPlayerEntitiesTo(target.mX, target.mY, target.mMapIndex, nullptr, false, false, false, 1.0f,
                                             false, 0.25f, 0, 0, true, true);
        } else {
            // Everyone respawned goes, dead ones too; a companion still waiting to be met keeps its spot.
            for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave)
                if (e && e->mPlayerData && inPlayerStatesOneToThree(e))
                    teleport_SendEntityTo(e, target.mX, target.mY, target.mMapIndex, false);
        }
    }
    // 5.
    cCamera::followTargetEntity_ResyncAllActiveEntities(false);
    if (!onlyDead) cCamera::followTarget_TeleportToInstantly(false);
    // 6.
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave) {
        if (!e || !e->mIsActive || !e->mPlayerData) continue;
        const int32_t s = e->mPlayerData->mPlayerState;
        if (wasFromSettingSpawn || s == cPlayerData::STATE_ACTIVE_IN_PARTY || s == cPlayerData::STATE_WAITING_ON_MAP)
            creatureParty_RespawnParty(e->mPlayerData, true);
    }
    // 7.
    if (saveGameNow) cGameSaveManager::saveCurrentGame(true, false);
    // 8.
    if (sendEntitiesToSpawnPoint && target.mMapIndex == mapBefore && !wasFromSettingSpawn) {
        cMapManager::postLoadProcess_SAMEMAP_RESPAWN();
    } else {
        cMapPresenter::sync_Request();
        if (!sendEntitiesToSpawnPoint && !wasFromSettingSpawn) cMapManager::postLoadProcess_SAMEMAP_RESPAWN();
    }
    // 9.
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave) {
        if (!e || !e->mPlayerData || e->mPlayerData->mPlayerState != cPlayerData::STATE_ACTIVE_IN_PARTY) continue;
        e->syncPlayer_EntityNameAndHPBarFromChange();
        if (cPlayer* seat = e->mControlledByPlayer; seat && seat->mPlayerWindow)
            seat->mPlayerWindow->sync_SyncAllPlayerWindows_Everything(false);
    }
}

void cGameChanger::death_RespawnPlayerEntity(cEntity* e, bool showMessage, float recoverAmount,
                                             bool syncOtherPlayersGUI) {
    if (!e || !e->mPlayerData) return;
    e->resetFromRespawn(1.0f);
    e->recalc_Entity(true);
    e->mStatHP_ = e->mStatTHP * recoverAmount;
    e->mPlayerData->mStatMP = e->mPlayerData->mStatTMP;
    e->mPlayerData->mStatSP = e->mPlayerData->mStatTSP;
    e->mPlayerData->mImmortalAfterRespawn = PLAYER_IMMORTALAFTERRESPAWN;
    e->animation_SetDead(false, true);
    e->syncPlayer_EntityNameAndHPBarFromChange();
    if (cWindow_PlayerStats* w = statsWindowOf(e)) w->syncHP(e);
    // Mana and stamina came back too, and the menus still show the fallen one: the seat's windows all follow.
    if (cPlayer* seat = e->mControlledByPlayer; seat && seat->mPlayerWindow)
        seat->mPlayerWindow->sync_SyncAllPlayerWindows_Everything(false);
    if (syncOtherPlayersGUI)
        for (cEntity* other : cGameSaveManager::mPlayerEntitiesInGameSave)
            if (other && other != e && other->mPlayerData && other->mControlledByPlayer)
                if (cWindow_PlayerStats* w = statsWindowOf(other)) w->syncCompanion_HPOnly(e, true);
    if (showMessage) cVisualLogManager::addGeneric(cLanguage::companion_Revived(e->mPlayerData));
}

namespace {
void recalcHomeCompletion(cCharacterData* c) {
    if (c->mBelongsToRegion && c->mBelongsToRegion->mProsperityData)
        c->mBelongsToRegion->mProsperityData->recalcProsperity();
}
} // namespace

void cGameChanger::death_RespawnCharacter(cCharacterData* c, float recoveryIn) {
    if (!c) return;
    c->mEntityState_Current = cEntityPlaceholder::STATE_ALIVE;
    c->mJustRevived_TimeLeftTillFullyComeToTerms = cGameSettings::CHARACTER_JUSTRESPAWNED_TIMETOCOMETOTERMS;
    cEntityPlaceholder* p = c->mLinkedPlaceholder;
    if (!p) {
        c->mMapPosition_Current_.set(c->mMapPosition_NewGameDefault);
        recalcHomeCompletion(c);
        return;
    }
    p->mCurrentState = cEntityPlaceholder::STATE_ALIVE;
    if (p->mEntityData) p->mCurrentHP = static_cast<float>(p->mEntityData->mStatTHP);
    if (cEntity* e = p->mLinkedEntity) {
        e->resetFromRespawn(recoveryIn);
        e->recalc_Entity(true);
        e->animation_SetDead(false, true);
        e->animation_SetDead_CanBeRevived(false, true);
        // Set again now that it lives: the label must no longer read that the character is dead.
        if (cMapText_EntityName* n = e->entityName_Get(true); n && !c->mName.empty())
            n->setText(c->mName, e, nullptr, 1.0f);
    } else {
        c->mMapPosition_Current_.set(c->mMapPosition_NewGameDefault);
        p->mMapPosition.set(c->mMapPosition_NewGameDefault);
    }
    recalcHomeCompletion(c);
}

void cGameChanger::death_RespawnCreatureParty(cCreatureParty* c, bool showMessage, float recoverAmount,
                                              bool sendToLeaderPos) {
    if (!c || c->mTemporariliyNotInGame) return;
    cEntity* e = c->mLinkedEntity;
    if (e) e->mDeathBackupCounter = 0;
    c->mEntityState_Current = cCreatureParty::STATE_ALIVE;
    cEntity* leader = c->mCreatureParty_BelongToPartyLeader;
    if (!leader || !e) return;
    if (sendToLeaderPos)
        e->mMapPosition->set(static_cast<float>(static_cast<int>(leader->mMapPosition->mX)),
                             static_cast<float>(static_cast<int>(leader->mMapPosition->mY)),
                             cMapManager::mCurrentMapIndex);
    e->resetFromRespawn(1.0f);
    e->recalc_Entity(true);
    e->mStatHP_ = e->mStatTHP * recoverAmount;
    e->animation_SetDead(false, true);
    if (e->object()) e->object()->setLocalScale(e->mOriginalScale);
    if (sendToLeaderPos) e->setOrmetPosition(e->mMapPosition->getOrmetPosition());
    e->entityName_SyncToCreatureName();
    if (cMapHPBar* bar = e->mapHPBar_Get(true)) bar->set(e->mStatHP_, e->mStatTHP);
    // An open party or creature page still shows the member as fallen.
    creatureParty_SyncGUI(e, nullptr);
    if (showMessage) cVisualLogManager::addGeneric(cLanguage::creature_Revived(c));
}

void cGameChanger::death_RespawnEntity_FromSpell(cEntity* e, float recoverAmount) {
    if (!e || recoverAmount <= 0.0f) return;
    if (cCharacterData* c = e->getCharacter())
        death_RespawnCharacter(c, recoverAmount);
    else if (e->mCreaturePartyData)
        death_RespawnCreatureParty(e->mCreaturePartyData, true, recoverAmount, false);
    else if (e->mPlayerData)
        death_RespawnPlayerEntity(e, true, recoverAmount, true);
}
