// The ability family of the rule hub: casting, stealth removal, ability coins and unlocking.
#include <functional>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/DBAbility.h"
#include "combat/cAbilityTargetingData.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cStatusData.h"
#include "content/DBAchievementBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "content/DBTutorialBH.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "menus/cWindow_Ability.h"
#include "platform/Log.h"
#include "rogue/cRogueManager.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "story/DBSwitch.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "story/cSwitchData.h"
#include "text/cLanguage.h"
#include "ui/cGUIManager.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cMapObject.h"
#include "world/cMapPresenter.h"

namespace {
// A refusal the player caused: the short form in the log while no window is open, the long form in an
// error box while one is; nothing for an entity no seat controls.
void showRefusal(const cEntity* s, const std::function<std::string(bool)>& textIn) {
    cPlayer* seat = s ? s->mControlledByPlayer : nullptr;
    if (!seat) return;
    if (!cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen)
        cVisualLogManager::addGeneric(textIn(true));
    else
        cWindow_Message::reqNew_OK_Error(seat, textIn(false), nullptr);
}

cWindow_Ability* openAbilityWindow(const cEntity* e) {
    cPlayer* seat = e ? e->mControlledByPlayer : nullptr;
    cWindow_Ability* w = seat && seat->mPlayerWindow ? seat->mPlayerWindow->mWindow_Ability : nullptr;
    return w && w->mIsActive ? w : nullptr;
}

bool inRange(const cPlayerData* p, const cAbilityData* a) {
    return p && a && a->mIndexInDatabase >= 0 &&
           static_cast<size_t>(a->mIndexInDatabase) < p->mAbilityCooldown_TimeLeft.size();
}

void showCannotUnlock(cEntity* e, const std::string& reasonIn) {
    if (e && e->mControlledByPlayer)
        cWindow_Message::reqNew_OK_Error(e->mControlledByPlayer,
                                         cLanguage::ABILITY_LOCK_CANNOT_UNLOCK + "\n\n" + reasonIn, nullptr);
}
// The reasons a cast is refused before it starts, each shown to the caster's seat.
bool abilityCanStart(cAbilityData* a, cEntity* s, cPlayerData* p, bool doCostCheck) {
    cPlayer* seat = s->mControlledByPlayer;
    const size_t id = static_cast<size_t>(a->mIndexInDatabase);
    if (s->isFishing()) {
        showRefusal(s, [](bool) { return cLanguage::FISHING_CANT_USE_ABILITIES; });
        return false;
    }
    if (seat && seat->mInputManager_Mem && !seat->mInputManager_Mem->interaction_CanCastAbility()) {
        showRefusal(s, [a](bool sh) { return cLanguage::ABILITY_CANTUSE_INPUT_IS_BUSY(a, sh); });
        return false;
    }
    if (a->mBaseType == DBAbility::BASETYPE_PASSIVE) {
        if (seat && !cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen)
            cWindow_Message::reqNew_OK_Error(seat, cLanguage::ABILITY_CANTUSE_ITSPASSIVE(a), nullptr);
        return false;
    }
    if (p->mAbilityCooldown_TimeLeft[id] > 0) {
        showRefusal(s, [p, a](bool sh) { return cLanguage::ABILITY_CANTUSE_COOLDOWNNOTREADY(p, a, sh); });
        return false;
    }
    if (doCostCheck) {
        if (a->mCost_Mana > 0 && p->mStatMP < a->mCost_Mana * cGameSettings::ABILITY_COST_MP_LENIENCY) {
            showRefusal(s, [a](bool sh) { return cLanguage::ABILITY_CANTUSE_NOTENOUGHMP(a, sh); });
            return false;
        }
        if (a->mCost_Stamina > 0 && p->mStatSP < a->mCost_Stamina * cGameSettings::ABILITY_COST_SP_LENIENCY) {
            showRefusal(s, [a](bool sh) { return cLanguage::ABILITY_CANTUSE_NOTENOUGHSP(a, sh); });
            return false;
        }
    }
    if (!a->mMount_CanBeUsedOnMount && s->isInMount()) {
        showRefusal(s, [a](bool sh) { return cLanguage::ABILITY_CANTUSE_ON_MOUNT(a, sh); });
        return false;
    }
    return true;
}

// The ability's status on each target; false when no target took it.
bool abilityApplyStatus(cAbilityData* a, cStatusData* st, cEntity* s, const std::vector<cEntity*>& targets,
                        float strength) {
    bool succeeded = false;
    for (cEntity* t : targets) {
        if (!t) continue;
        bool brandNew = false;
        const float mult = a->mPotency * (st->mUseSpellMultFromBuild ? strength : 1.0f);
        cGameChanger::status_Add(t, st, brandNew, mult, true, s, false, false);
        // Enemies and named characters always count: only players and party creatures can refuse.
        if (brandNew || (!t->mPlayerData && !t->mCreaturePartyData)) succeeded = true;
    }
    if (!succeeded) showRefusal(s, [a](bool sh) { return cLanguage::ABILITY_CANTUSE_ALREADY_HAS_STATUS(a, sh); });
    return succeeded;
}

// The ability's projectiles: homing ones at each target, the others straight from the caster; false when homing
// ones found no target.
bool abilityFireProjectiles(cAbilityData* a, cProjectileData* row, cEntity* s, cPlayerData* p,
                            const std::vector<cEntity*>& targets, float strength) {
    bool ok = true;
    const cAbilityTargetingData* rules = a->mTargetingData;
    const int shots = rules ? rules->mNumberToShootAtFoundTarget : 1;
    const float delay = rules ? rules->mDelayBetweenEachShotAtSameTarget : 0.0f;
    auto fire = [&](int k, cEntity* homeOn) {
        cProjectile* pr = cProjectile::container_SpawnNew(row);
        if (pr)
            pr->initFromNewData_(nullptr, s->mMapPosition, {0, 0}, s, nullptr, 1, 1, 1, 1, nullptr, nullptr,
                                 static_cast<float>(k) * delay, homeOn, true, strength, &p->mElementStats_Attack,
                                 false);
    };
    if (row->mBehaviour_Homing_Enabled) {
        if (targets.empty()) {
            ok = false;
            showRefusal(s, [a](bool sh) { return cLanguage::ABILITY_CANTUSE_NO_TARGET(a, sh); });
        }
        for (cEntity* t : targets)
            for (int k = 0; k < shots; ++k)
                fire(k, t);
    } else {
        for (int k = 0; k < shots; ++k)
            fire(k, nullptr);
    }
    return ok;
}

// A cast that went through: its sound and animation, its costs and cooldown, and the experience it earns.
void abilityPayAndLearn(cAbilityData* a, cEntity* s, cPlayerData* p, const std::vector<cEntity*>& targets) {
    cPlayer* seat = s->mControlledByPlayer;
    const size_t id = static_cast<size_t>(a->mIndexInDatabase);
    if (a->mAudioSFX_OnUse) cAudioSFX::play(a->mAudioSFX_OnUse, 1.0f);
    s->animation_PlayerOnly_PlayAbilityCast_DontDoIfAlreadyAttackingOrLeaping(true);
    if (a->mCost_Mana > 0) cGameChanger::modifyMP(s, -a->mCost_Mana);
    if (a->mCost_Stamina > 0) cGameChanger::modifySP(s, -a->mCost_Stamina);
    p->mAbilityCooldown_TimeLeft[id] = a->mCooldown_DelayMS;
    if (a->mOnUse_RemoveStealthFromUser) cGameChanger::ability_RemoveStealthIfHaveIt(s);
    if (seat) {
        if (seat->mPlayerWindow && seat->mPlayerWindow->mWindow_Hotbar) seat->mPlayerWindow->mWindow_Hotbar->sync();
        if (cWindow_Ability* w = openAbilityWindow(s)) w->sync_CooldownsOnly();
    }
    const float count = static_cast<float>(targets.size());
    if (a->mSkillData)
        cGameChanger::skill_GiveExp(s, a->mSkillData,
                                    cFormulaManagerBH::skillExp_CalcFromSuccessfulAbility(a, count, true), 1.0f, false);
    if (a->mSkillData_Extra)
        cGameChanger::skill_GiveExp(s, a->mSkillData_Extra,
                                    cFormulaManagerBH::skillExp_CalcFromSuccessfulAbility(a, count, false), 1.0f,
                                    false);
    if (seat) DBAchievementBH::notify_SpellUsed(seat, a);
}

} // namespace

bool cGameChanger::ability_ProcessUse(cAbilityData* abilityIn, cEntity* sourceEntityIn, bool doCostCheck) {
    cAbilityData* a = abilityIn;
    cEntity* s = sourceEntityIn;
    if (!a || !s || !s->isOK(true) || !s->mPlayerData) return false;
    cPlayerData* p = s->mPlayerData;
    if (!inRange(p, a)) {
        pf::logWarning("ability_ProcessUse - ability {} is outside the player's ability entries", a->mIndexInDatabase);
        return false;
    }
    if (a->isLocked(p)) return false;
    if (!abilityCanStart(a, s, p, doCostCheck)) return false;
    float strength = 1.0f;
    cFormulaManagerBH::towardsAttack_Ability(strength, a, p);
    // A rule set that finds nobody leaves the list empty: the steps below treat it as no target at all.
    std::vector<cEntity*>* found = nullptr;
    if (a->mTargetingData) a->mTargetingData->getTargetEntities(found, s);
    // The rule sets share one result array, so the cast keeps its own copy while actions run.
    std::vector<cEntity*> targets = found ? *found : std::vector<cEntity*>{};
    bool ok = true;

    if (cStatusData* st = a->mLinkedStatusData) ok = abilityApplyStatus(a, st, s, targets, strength);
    if (a->mScriptedAttack != 0) {
        std::string error;
        const bool done = DBProjectileBH::scriptedAttack_Process(s, p, a, a->mScriptedAttack, error, strength);
        ok = true;
        if (!done) {
            if (!error.empty()) showRefusal(s, [&error](bool sh) { return sh ? cTextCol::red(error) : error; });
            return false;
        }
    }
    if (cProjectileData* row = a->mLinkedProjectileData)
        ok = abilityFireProjectiles(a, row, s, p, targets, strength) && ok;
    if (a->mActionOnProcess) {
        bool any = false;
        for (cEntity* t : targets)
            if (t && cActionManager::processAction(a->mActionOnProcess.get(), t, nullptr, nullptr, strength, s, nullptr,
                                                   nullptr))
                any = true;
        if (!any) {
            showRefusal(s, [a](bool sh) { return cLanguage::ABILITY_CANTUSE_CANT_DO_ACTION(a, sh); });
            return false;
        }
    }
    if (!ok) return false;

    abilityPayAndLearn(a, s, p, targets);
    return true;
}

void cGameChanger::ability_RemoveStealthIfHaveIt(cEntity* e) {
    if (!e || !e->mPlayerData || !e->mExtension_Status) return;
    cStatusData* stealth = DBStatusBH::rStealth_CanBeNull;
    if (stealth && e->hasStatus(stealth)) status_Remove(e, stealth, true);
}

void cGameChanger::ability_ProcessCoinMapObject(cEntity* eIn, cMapObject* moIn, bool) {
    if (!moIn) return;
    int amount = 0;
    if (cGameSettings::MODE_ROGUELIKE) {
        const int id = moIn->getFlag_Int1();
        if (cRogueManager::abilityCoin_HasClaimed(id)) return;
        cRogueManager::abilityCoin_HasClaimed(id, true);
        moIn->state_SyncToRogueChanged();
        amount = moIn->getFlag_Int2();
    } else {
        cSwitchData* sw = DBSwitch::getSafe(moIn->getFlag_Int1());
        if (!sw) return;
        // The switch is the claim: an object whose switch is already on gives nothing again.
        if (sw->mIsActive) return;
        sw->mIsActive = true;
        cMapPresenter::sync_UpdateMapFromSwitchChange(sw);
        if (sw->mBelongsToPOIData && sw->mBelongsToPOIData->mProsperityData)
            sw->mBelongsToPOIData->mProsperityData->recalcProsperity();
        amount = sw->mAbilityCoinsToGive;
    }
    cVisualLogManager::addGeneric(cLanguage::ABILITY_GAINED_SHORT(amount));
    DBTutorialBH::notify_Ability_GotCoin(eIn);
    ability_GiveCoin_AllPlayers(amount, true);
}

void cGameChanger::ability_GiveCoin_AllPlayers(int amountIn, bool) {
    if (amountIn == 0) return;
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave)
        ability_GiveCoin_SpecificPlayer(amountIn, e, true);
}

void cGameChanger::ability_GiveCoin_SpecificPlayer(int amountIn, cEntity* e, bool syncWindows) {
    if (amountIn == 0 || !e || !e->mPlayerData) return;
    e->mPlayerData->mAbilityCoins_ += amountIn;
    if (syncWindows)
        if (cWindow_Ability* w = openAbilityWindow(e)) w->sync();
}

void cGameChanger::ability_RemoveCoin(int amountIn, cEntity* e, bool syncGUINow) {
    if (amountIn == 0 || !e || !e->mPlayerData) return;
    int32_t& coins = e->mPlayerData->mAbilityCoins_;
    coins -= amountIn;
    if (coins < 0) coins = 0;
    if (syncGUINow)
        if (cWindow_Ability* w = openAbilityWindow(e)) w->sync();
}

void cGameChanger::ability_RequestUnlock(cEntity* e, cAbilityData* ab) {
    if (!e || !ab || !e->mPlayerData || !ab->isLocked(e->mPlayerData) || !e->mControlledByPlayer) return;
    std::string reason;
    if (DBAbility::canUnlockAbility(e->mPlayerData, ab, reason)) {
        std::string title;
        const std::string body = cLanguage::ability_RequestUnlockMessage(ab, e->mPlayerData->mAbilityCoins_, title);
        cWindow_Message::reqNew_YES_NO(e->mControlledByPlayer, body,
                                       cAction::crAbilityCoin_UnlockFulfil(ab, e, nullptr), nullptr, title, nullptr);
    } else {
        showCannotUnlock(e, reason);
    }
}

void cGameChanger::ability_ClickContext_FromAbilitySmartbox_RequestUnlock(cAbilityData* a, cPlayer* p) {
    if (a && p) ability_RequestUnlock(p->mCurrentlyControllingEntity, a);
}

void cGameChanger::ability_RequestUnlock_Fulfil(int abilityIndexIn, cEntity* e) {
    cAbilityData* a = DBAbility::getSafe(abilityIndexIn);
    if (!a) {
        pf::logWarning("ability_RequestUnlock_Fulfil - no ability with id {}", abilityIndexIn);
        return;
    }
    if (!e || !e->mPlayerData) return;
    cPlayerData* p = e->mPlayerData;
    if (!inRange(p, a)) return;
    // The coins may have gone since the question was asked.
    std::string reason;
    if (!DBAbility::canUnlockAbility(p, a, reason)) {
        showCannotUnlock(e, reason);
        return;
    }
    lock_RequestUnlock_ReturnTrueForUnlocked(a->mLock_ActualValueStoredInPlayerData, e, false, false);
    cAudioSFX::play(cAudioSFXBH::sAbility_Unlock, 0.8f);
    p->mAbilityLocked[static_cast<size_t>(a->mIndexInDatabase)] = false;
    e->recalc_Entity(true);
    if (cWindow_Ability* w = openAbilityWindow(e)) {
        w->sync();
        if (w->mCanvasGroupFader) w->mCanvasGroupFader->requestFade();
    }
    DBAchievementBH::notify_AbilityUnlocked(p, a);
}
