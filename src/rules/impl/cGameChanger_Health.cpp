// The health, mana and stamina family of the rule hub.
#include <algorithm>
#include <cmath>
#include <string>

#include "ambience/cAudioCollection_Entity.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cElementData.h"
#include "combat/cElementStats.h"
#include "content/DBMountBH.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cAIManagerBH.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cMount.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "menus/cWindow_CreatureManage.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cWindow_Corners_Blood.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "ui/input/cJoypadWrapper.h"
#include "world/cCamera.h"
#include "world/cMapHPBar.h"
#include "world/cMapText.h"

namespace {

// A non-player heals at most this much at once, so a huge heal cannot overflow a boss bar.
constexpr float NONPLAYER_MAXHEAL = 150000.0f;

cAudioClipGroup* hurtSoundOf(const cEntity* e) {
    const cAudioCollection_Entity* c = e->mEntityData ? e->mEntityData->mAudioCollection : nullptr;
    return c ? c->mHurt : nullptr;
}

cWindow_PlayerStats* statsWindowOf(const cEntity* e) {
    const cPlayer* p = e ? e->mControlledByPlayer : nullptr;
    return p && p->mPlayerWindow ? p->mPlayerWindow->mWindow_PlayerStats : nullptr;
}

// The caller must have made sure that a player controls the entity, because the seat is used
// without a test.
void hurtFeedback_Seat(cEntity* e, float amountModified) {
    cPlayer* seat = e->mControlledByPlayer;
    cFishingGameManager::deactivate_IfEntity(e);
    if (seat->mInputManager_Mem && seat->mInputManager_Mem->mJoypadWrapper)
        seat->mInputManager_Mem->mJoypadWrapper->vibration_Request(0.12f, 0.5f);
    // A total of zero would divide by zero below, so 1 stands in for it.
    const float total = e->mStatTHP > 0 ? e->mStatTHP : 1.0f;
    // Strength of the feedback, from 0.2 up to 1. A hit for 5 % of total health gives 0.2 + 0.35 =
    // 0.55, and from about 11.4 % upwards it is full.
    const float m = std::min(0.2f + 7.0f * std::fabs(amountModified) / total, 1.0f);
    cGameChanger::mWorking_ModifyHP_PlayerMultiplyerMod = m;
    cAudioSFX::play(hurtSoundOf(e), m);
    cCamera::shake_Request(m);
    if (cWindow_PlayerStats* w = statsWindowOf(e)) w->syncHP(e);
    cWindow_Corners_Blood::STATICrequest(m);
    // One hit in twenty on average also brings a cry, if the voice index fits the array.
    if (cUtil::randomChance(0.05f) && e->mPlayerData) {
        const int voice = e->mPlayerData->mVoiceIndex;
        if (voice >= 0 && voice < static_cast<int>(cAudioSFXBH::mVoiceArray_Pain.size()))
            cAudioSFX::play(cAudioSFXBH::mVoiceArray_Pain[static_cast<size_t>(voice)], cUtil::randomFloat(0.66f, 1.0f));
    }
}

// A seat's character hit by a creature: now and then the idle companions of the party turn on it.
void companionsRetarget(cEntity* e, cEntity* attacker) {
    // Hits without a source and hits by another player character never turn the companions.
    if (!attacker || attacker->mPlayerData || !e->mPlayerData || !e->mControlledByPlayer) return;
    if (!cUtil::randomChance(0.2f)) return;
    for (cEntity* c : cGameSaveManager::mPlayerEntitiesInGameSave) {
        if (!c || !c->isOK(true) || c->mControlledByPlayer || !c->mPlayerData) continue;
        // A companion that already has a target keeps it, so a new attacker does not pull it out
        // of its fight.
        if (c->mPlayerData->mPlayerState != cPlayerData::STATE_ACTIVE_IN_PARTY || c->mAI_CombatTarget) continue;
        if (cAIManagerBH::isCombatTargetValid(c, attacker, true)) cAIManagerBH::setCombatTarget(c, attacker);
    }
}

// An unseated entity shows its health where players see it: a companion in the main player's
// statistics window, anything else on its map health bar.
void syncUnseatedDisplay(cEntity* e, bool wasDamage) {
    if (e->mControlledByPlayer) return;
    if (e->mPlayerData) {
        const cPlayer* main = cPlayer::mMainPlayer;
        if (main && main->mPlayerWindow && main->mPlayerWindow->mWindow_PlayerStats)
            main->mPlayerWindow->mWindow_PlayerStats->syncCompanion_HPOnly(e, false);
        return;
    }
    if (cMapHPBar* bar = e->mapHPBar_Get(wasDamage)) bar->set(e->mStatHP_, e->mStatTHP);
}

} // namespace

bool cGameChanger::modifyHP(cEntity* e, float amountIn, float& amountModifiedRef, cEntity* sourceEntityIn,
                            bool createMapTextIn, bool hideGUIFromHit) {
    // The hide flag travels with HP actions for the callers' sake; no display here depends on it.
    (void)hideGUIFromHit;
    // A refused change returns false and leaves amountModifiedRef untouched, so a caller that
    // reads it must set it beforehand or check the result.
    if (!e || amountIn == 0 || !e->isOK(true) || cGameTimer::mIsPausedOverall) return false;
    if (amountIn > 0) {
        if (e->mStatHP_ >= e->mStatTHP) return false;
        if (!e->mPlayerData && !e->mCreaturePartyData) amountIn = std::min(amountIn, NONPLAYER_MAXHEAL);
    } else if (!e->mPlayerData && e->isImmortal()) {
        // Respawn immortality of players is the projectile contacts' own test, so statuses and
        // element hits still reach a player.
        return false;
    }

    // Kept because a killing blow reports the health that was there, not the size of the hit.
    mWorking_ModifyHP_PrevHPBackup = e->mStatHP_;
    amountModifiedRef = amountIn;
    // Health may lie below zero or above the total from here until the branches below deal with
    // it.
    e->mStatHP_ += amountIn;

    if (amountIn < 0) {
        // A player character that deals damage has its hit timer reset and remembers whom it hit;
        // with any other source, the victim's companions may react instead.
        if (sourceEntityIn && sourceEntityIn->mPlayerData) {
            sourceEntityIn->mPlayerData->mAI_TimeSinceLastHitCombatTarget = 0;
            sourceEntityIn->mPlayerData->mAI_LastHitEntity = e;
        } else {
            companionsRetarget(e, sourceEntityIn);
        }
        // With 30 health and a hit of 50, the applied amount becomes -30. A killing blow goes to
        // the death handling and skips the hurt sound, the mount's hit animation and the loss of
        // stealth.
        if (e->mStatHP_ <= 0) {
            amountModifiedRef = -mWorking_ModifyHP_PrevHPBackup;
            death_HandleDeath(e, sourceEntityIn, true);
        } else {
            if (e->mControlledByPlayer)
                hurtFeedback_Seat(e, amountModifiedRef);
            else
                cAudioSFX::playFromDistance(hurtSoundOf(e), e->mMapPosition, 1.0f);
            if (e->mPlayerData) {
                if (e->mExtension_Mount && e->mExtension_Mount->mCurrentMount) {
                    cMount* m = e->mExtension_Mount->mCurrentMount;
                    DBMountBH::animExtra_PlayHit(m->mMountData, m->mSpineHelper);
                }
                ability_RemoveStealthIfHaveIt(e);
            }
        }
    } else {
        // The overflow is taken off the applied amount: 90 of 100 healed by 25 reaches 115, so 15
        // is cut, the applied amount is 10 and health is 100.
        if (e->mStatHP_ > e->mStatTHP) {
            amountModifiedRef -= e->mStatHP_ - e->mStatTHP;
            e->mStatHP_ = e->mStatTHP;
        }
        if (cWindow_PlayerStats* w = statsWindowOf(e)) w->syncHP(e);
    }
    // Comes after the clamping and the death handling, so the displays do not show a passing
    // value.
    syncUnseatedDisplay(e, amountIn < 0);
    // A creature member's open page in its leader's creature window shows the new health.
    if (cCreatureParty* c = e->mCreaturePartyData) {
        cEntity* leader = c->mCreatureParty_BelongToPartyLeader;
        cPlayer* seat = leader ? leader->mControlledByPlayer : nullptr;
        cWindow_CreatureManage* w = seat && seat->mPlayerWindow ? seat->mPlayerWindow->mWindow_CreatureManage : nullptr;
        if (w && w->mIsActive && w->mCurrentlySyncedEntity == e) w->sync();
    }

    // The applied amount decides whether text appears and in which colour, but the number shown is
    // the amount asked for: the hit of 50 on 30 health shows 50. An applied change smaller than 1
    // shows nothing, which keeps slow regeneration quiet.
    if (createMapTextIn && static_cast<int>(amountModifiedRef) != 0 && e->mMapPosition) {
        if (cMapText* t = cMapText::container_SpawnNew())
            t->initFromNewData(std::to_string(static_cast<int>(std::fabs(amountIn))),
                               amountModifiedRef < 0 ? &cColor::mColor_Text_Red : &cColor::mColor_Text_Green,
                               *e->mMapPosition);
    }
    // The placeholder's copy is written last, so it holds the final health.
    if (e->mLinkedPlaceholder) e->mLinkedPlaceholder->mCurrentHP = e->mStatHP_;
    return true;
}

// For callers that don't need the applied amount. It goes into a shared field, which keeps the
// value of an earlier call when this one is refused.
bool cGameChanger::modifyHP(cEntity* e, float amountIn, cEntity* sourceEntityIn, bool createMapTextIn, bool) {
    return modifyHP(e, amountIn, mWorking_ModifyHP_AmoundModifiedRef, sourceEntityIn, createMapTextIn, false);
}

// percIn is a fraction of total health, not a number up to 100: 0.25 on a total of 200 heals 50,
// and a negative value hurts.
bool cGameChanger::modifyHP_Percent(cEntity* e, float percIn, cEntity* sourceEntityIn, bool createMapTextIn, bool) {
    if (!e) return false;
    return modifyHP(e, e->mStatTHP * percIn, mWorking_ModifyHP_AmoundModifiedRef, sourceEntityIn, createMapTextIn,
                    false);
}

// Mana ignores the pause: a paused menu may still spend or refill it.
void cGameChanger::modifyMP(cEntity* e, float amountIn) {
    if (!e || !e->mPlayerData || amountIn == 0 || !e->isOK(true)) return;
    cPlayerData* p = e->mPlayerData;
    p->mStatMP += amountIn;
    // Only the end the change moves towards is limited: spending stops at 0, refilling at the
    // total. Spending 30 from 20 empties the mana and reports nothing back, so a caller that needs
    // the full price must check first.
    if (amountIn > 0)
        p->mStatMP = std::min(p->mStatMP, p->mStatTMP);
    else
        p->mStatMP = std::max(p->mStatMP, 0.0f);
    if (cWindow_PlayerStats* w = statsWindowOf(e)) w->syncMP(e);
}

// Stamina follows the mana rules, including that a pause does not stop it.
void cGameChanger::modifySP(cEntity* e, float amountIn) {
    if (!e || !e->mPlayerData || amountIn == 0 || !e->isOK(true)) return;
    cPlayerData* p = e->mPlayerData;
    p->mStatSP += amountIn;
    if (amountIn > 0)
        p->mStatSP = std::min(p->mStatSP, p->mStatTSP);
    else
        p->mStatSP = std::max(p->mStatSP, 0.0f);
    if (cWindow_PlayerStats* w = statsWindowOf(e)) w->syncSP(e);
}

// The fraction is of the total, not of what is left; the source and the flag are not used.
void cGameChanger::modifyMP_Percent(cEntity* e, float percIn, cEntity*, bool) {
    if (e && e->mPlayerData) modifyMP(e, e->mPlayerData->mStatTMP * percIn);
}

void cGameChanger::modifySP_Percent(cEntity* e, float percIn) {
    if (e && e->mPlayerData) modifySP(e, e->mPlayerData->mStatTSP * percIn);
}

// Lowers an elemental hit by the target's defence and passes the rest to modifyHP as damage.
// Players and other entities use different formulas.
void cGameChanger::element_DoHit(cEntity* e, const cElementData* elementIn, float amount, cEntity* sourceEntityIn,
                                 bool) {
    if (!elementIn || !e) return;
    const int el = elementIn->mIndexInDatabase;
    // The element's index is used to read the defence arrays, so one outside them ends the hit
    // here.
    if (el < 0 || el >= cElementStats::TOTAL) return;
    if (e->mPlayerData) {
        // A player's defence lowers the hit as it lowers a projectile: value x multiplier, at most
        // 80 % of the hit.
        const cElementStats& d = e->mPlayerData->mElementStats_Defence;
        // A hit of 100 against a stat of 30 with multiplier 1.5 loses 45 and does 55. A defence
        // worth 100 is held to 80, so 20 still gets through.
        amount = std::max(amount - std::min(d.mStat[el] * d.mStat_MULT[el], 0.8f * amount), 0.0f);
    } else if (e->mEntityData && e->mEntityData->mElementStats_DefenceMult_CanBeNull) {
        // Here the stat is a fraction of the hit, not an amount: 0.25 turns 100 into 75, and a
        // negative stat makes the hit stronger.
        amount *= 1.0f - e->mEntityData->mElementStats_DefenceMult_CanBeNull->mStat[el];
    }
    // A stat above 1 makes the amount negative; such a hit is dropped, so a strong defence never
    // heals.
    if (amount >= 0) {
        float applied = 0;
        modifyHP(e, -amount, applied, sourceEntityIn, true, false);
    }
}

void cGameChanger::element_DoHit_THP_Percent(cEntity* e, const cElementData* elementIn, float amountIn_POSITIVE,
                                             cEntity* sourceEntityIn, bool hideGUIFromHit) {
    if (!e) return;
    // The fraction is of the target's total health, and its defence still lowers the result.
    element_DoHit(e, elementIn, e->mStatTHP * amountIn_POSITIVE, sourceEntityIn, hideGUIFromHit);
}

void cGameChanger::regen_Process_Player_HP(cEntity* e) {
    if (!e) return;
    float applied = 0;
    // At full health or during a pause modifyHP refuses this, so no test is needed here.
    modifyHP(e, cGameSettings::PLAYER_REGEN_BASEHP + cGameSettings::PLAYER_REGEN_THPMULT * e->mStatTHP, applied,
             nullptr, true, true);
}

// Mana grows with the mana the player has now, not with its total.
void cGameChanger::regen_Process_Player_MP_SP(cEntity* e) {
    if (!e || !e->mPlayerData) return;
    modifyMP(e, cGameSettings::PLAYER_REGEN_BASEMP + cGameSettings::PLAYER_REGEN_TMPMULT * e->mPlayerData->mStatMP);
    // Sprinting holds back stamina only; mana has already grown in the line above.
    if (!e->mPlayerData->mSprint_Active) modifySP_Percent(e, cGameSettings::PLAYER_REGEN_SPMULT);
}
