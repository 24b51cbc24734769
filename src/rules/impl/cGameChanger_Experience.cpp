// The experience family: who receives an award, adding it to player and creature records, the level-up
// loops with their one-time effects, and taking experience away.
#include <algorithm>
#include <cmath>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cQuickEffect_LevelUp.h"
#include "combat/DBStatus.h"
#include "combat/cFormulaManager.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBAchievementBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveManager.h"
#include "story/DBAchievement.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_QuickMessage.h"

namespace {
// Sharing among players pays a bonus over an even split: 100 between two gives 100 / 2 x 1.4 = 70
// each.
constexpr float SHARE_BONUS_PLAYERS = 1.4f;
// The same for a player's creatures: 100 among three gives 100 / 3 x 1.2 = 40 each.
constexpr float SHARE_BONUS_CREATURES = 1.2f;
constexpr float LOYALTY_PER_EXPERIENCE = 0.00005f;
// Reached at 100 experience (100 x 0.00005); a larger award adds no more loyalty.
constexpr float LOYALTY_MAX_PER_AWARD = 0.005f;

cWindow_PlayerStats* statsWindowOf(const cEntity* e) {
    const cPlayer* p = e ? e->mControlledByPlayer : nullptr;
    return p && p->mPlayerWindow ? p->mPlayerWindow->mWindow_PlayerStats : nullptr;
}

// The fallback of 100 keeps the threshold positive, so the level-up loop still uses up experience
// and ends when there is no formula manager.
float expToNext(cPlayerData* p) {
    return cFormulaManager::mInstance ? cFormulaManager::mInstance->calcEXPTNL(p) : 100.0f;
}

// One level-up's effects, once however many levels the award covered.
void playerLeveledUp(cPlayerData* p) {
    cEntity* e = p->mLinkedEntity;
    cAudioSFX::play(cAudioSFXBH::sEntity_LevelUp, 1.0f);
    cWindow_QuickMessage::request(cLanguage::LEVEL_UP(p->mLevel), true);
    if (!e) return;
    if (pf::Object* o = e->object())
        cQuickEffect_LevelUp::request(o->position(), o, cUtil::calcSortingOrderFromMapPosition(e->mMapPosition->mY));
    // The totals must be recalculated before the refill, since the three calls below add a full
    // total each and are cut off at the new maximum.
    e->recalc_Entity(true);
    cGameChanger::modifyHP(e, e->mStatTHP, nullptr, true, true);
    cGameChanger::modifyMP(e, p->mStatTMP);
    cGameChanger::modifySP(e, p->mStatTSP);
    if (cWindow_PlayerStats* w = statsWindowOf(e)) {
        w->syncAllToEntity(e, false, false);
        if (w->mEXP) w->mEXP->set_Override_GoToMaxThenBackToZero();
    }
    if (DBAchievement::mInstance) DBAchievement::mInstance->notify_LevelUp(p->mLevel);
}
} // namespace

// Decides whether an entity may gain experience now. A creature is always held to its level cap;
// for a player the cap counts only when the flag asks for it, so that a capped player can still be
// counted as a sharer.
bool cGameChanger::exp_Give_CanRecieveEXP(cEntity* e, bool includeMaxLevelCheck) {
    if (!e) return false;
    if (e->mCreaturePartyData)
        return e->mIsActive && !e->mIsDead && e->mCreaturePartyData->mLevel < cGameSettings::CREATURE_MAXLEVEL;
    if (!e->mIsActive || e->mIsDead || !e->mPlayerData) return false;
    if (includeMaxLevelCheck && e->mPlayerData->mLevel > cGameSettings::PLAYER_MAXLEVEL - 1) return false;
    return e->mPlayerData->mPlayerState == cPlayerData::STATE_ACTIVE_IN_PARTY;
}

// Returns 1 for a missing leader or an empty party, but 0 when there are creatures and none is
// eligible. A caller that divides by the result has to test for that 0.
int32_t cGameChanger::exp_Give_CalcHowManyPartyEntitiesAreEligible(cPlayerData* leaderIn) {
    if (!leaderIn || leaderIn->mCreatureParty_EntityList_Total <= 0) return 1;
    int32_t n = 0;
    for (int32_t i = 0; i < leaderIn->mCreatureParty_EntityList_Total; ++i)
        if (exp_Give_CanRecieveEXP(leaderIn->mCreatureParty_EntityList[static_cast<size_t>(i)], true)) ++n;
    return n;
}

// Shares an award in steps: find the leader, list the receivers, work out the share, give it to
// players and their creatures, then report. The result is the largest amount a single player got,
// creatures not included.
float cGameChanger::exp_Give(cEntity* eIn, float amountIn, float multIn, bool giveToEveryOne, bool showMessage) {
    // 1.
    cEntity* leader = nullptr;
    // An award earned by a creature goes to its leader and from there to the whole party, so the
    // earning creature has no advantage.
    if (eIn && eIn->mCreaturePartyData)
        leader = eIn->mCreaturePartyData->mCreatureParty_BelongToPartyLeader;
    else if (eIn && eIn->mPlayerData)
        leader = eIn;
    if (!leader || !leader->mPlayerData) return 0;
    // 2.
    auto& list = cGameSaveManager::mPlayerEntitiesInGameSave_WORKING_USEWITHLOOPS;
    // The list is shared and keeps entries from its last use, so it is cleared first.
    list.fill(nullptr);
    size_t n = 0;
    list[n++] = leader;
    // The leader is listed without a test, because exp_Give_Final makes the full one and gives 0
    // if it fails.
    if (giveToEveryOne)
        for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave)
            if (e && e->mIsActive && e != leader && n < list.size() && exp_Give_CanRecieveEXP(e, false)) list[n++] = e;
    // 3. A receiver at the level cap still counts in the share.
    float amount = cGameSettings::MODE_SPEEDRUN ? amountIn * cGameSettings::SPEEDRUN_EXPMULT : amountIn;
    amount *= multIn;
    if (n >= 2) amount = amount / static_cast<float>(n) * SHARE_BONUS_PLAYERS;
    // 4.
    float best = 0;
    for (size_t i = 0; i < n; ++i) {
        cPlayerData* p = list[i]->mPlayerData;
        best = std::max(best, exp_Give_Final(p, amount, 1.0f));
        if (p->mCreatureParty_EntityList_Total <= 0) continue;
        const int32_t m = exp_Give_CalcHowManyPartyEntitiesAreEligible(p);
        if (m < 1) continue;
        // The creatures' share is worked out from the same amount the player gets and is not taken
        // from it, so a player at the cap still feeds the party.
        const float share = amount / static_cast<float>(m) * SHARE_BONUS_CREATURES;
        for (int32_t k = 0; k < p->mCreatureParty_EntityList_Total; ++k) {
            cEntity* c = p->mCreatureParty_EntityList[static_cast<size_t>(k)];
            if (c && exp_Give_CanRecieveEXP(c, true))
                exp_GiveCreature_Final(c->mCreaturePartyData, share, p->mBuff_Ability_Creature_RaisingMult);
        }
    }
    // 5.
    if (showMessage && eIn->mControlledByPlayer) {
        std::string title;
        const std::string text = cLanguage::EXPERIENCE_GAINED_MESSAGE(best, title);
        cWindow_Message::reqNew_OK(eIn->mControlledByPlayer, text, nullptr, title);
    }
    return best;
}

float cGameChanger::exp_Give_Final(cPlayerData* p, float amountIn, float multIn) {
    if (!p || !exp_Give_CanRecieveEXP(p->mLinkedEntity, true)) return 0;
    const float got = amountIn * multIn * p->mBuff_EXPGainMult;
    // A negative award can lower the experience, but not below zero and never the level.
    p->mEXP = std::max(p->mEXP + got, 0.0f);
    // The threshold has to be passed, not just met: 100 of 100 is no level-up yet.
    if (!(p->mEXP > p->mEXPTNL)) {
        if (cWindow_PlayerStats* w = statsWindowOf(p->mLinkedEntity)) w->syncEXP(p->mLinkedEntity);
        return got;
    }
    // One award can cover several levels. With 250 experience and thresholds of 100 and then 120,
    // the first round leaves 150, the second leaves 30, and the level has risen by two.
    while (p->mEXP > p->mEXPTNL) {
        cGameChangerBH::level_HandleLevelUp(p);
        if (p->mLevel >= cGameSettings::PLAYER_MAXLEVEL) {
            // At the cap the remainder is dropped and the threshold set to a plain 100, so the
            // record rests at 0 of 100.
            p->mEXP = 0;
            p->mEXPTNL = 100;
            break;
        }
        // The old threshold is paid before the next one is worked out; in the other order the
        // player would pay the price of the new level.
        p->mEXP -= p->mEXPTNL;
        p->mEXPTNL = expToNext(p);
    }
    playerLeveledUp(p);
    return got;
}

// The creature's version of the award: it also raises loyalty, and level-ups earn the leader
// rearing skill.
float cGameChanger::exp_GiveCreature_Final(cCreatureParty* c, float amountIn, float multIn) {
    if (!c || !exp_Give_CanRecieveEXP(c->mLinkedEntity, true)) return 0;
    const float got = amountIn * multIn * c->mBuff_EXPGainMult;
    c->mEXP += got;
    // The clamp starts at 0, so a negative award leaves loyalty as it is. An award of 40 adds
    // 0.002.
    if (c->mLoyalty < 1.0f)
        c->mLoyalty =
            std::min(c->mLoyalty + std::clamp(got * LOYALTY_PER_EXPERIENCE, 0.0f, LOYALTY_MAX_PER_AWARD), 1.0f);
    if (c->mEXP < 0) c->mEXP = 0;
    if (!(c->mEXP > c->mEXPTNL)) return got;
    float rearing = 0;
    while (c->mEXP > c->mEXPTNL) {
        cGameChangerBH::level_HandleLevelUp(c);
        if (c->mLevel >= cGameSettings::CREATURE_MAXLEVEL) {
            c->mEXP = 0;
            c->mEXPTNL = 100;
            break;
        }
        c->mEXP -= c->mEXPTNL;
        c->mEXPTNL = cFormulaManagerBH::calcEXPTNL_CreatureParty(c);
        // Counts the level just reached: rising to 3 and then 4 in one award gives 15 + 20 = 35.
        // The level that meets the cap leaves the loop before this line.
        rearing += static_cast<float>(c->mLevel) * 5.0f;
    }
    cAudioSFX::play(cAudioSFXBH::sEntity_LevelUp_CreatureParty, 1.0f);
    cEntity* e = c->mLinkedEntity;
    if (e) e->recalc_Entity(true);
    cVisualLogManager::addGeneric(cLanguage::creature_LeveledUp(c));
    if (e) {
        bool scratch = false;
        status_Add(e, DBStatus::mStatusDataDefault_CreatureLeveledUp, scratch, 1.0f, true, nullptr, false, false);
    }
    if (rearing > 0 && c->mCreatureParty_BelongToPartyLeader)
        skill_GiveExp(c->mCreatureParty_BelongToPartyLeader, DBSkillBH::rMonster_Rearing, rearing,
                      cUtil::randomFloat(0.9f, 1.1f), false);
    DBAchievementBH::notify_CreatureLeveledUp(c);
    return got;
}

// Never lowers the level: the loss stops at zero experience. Returned is what was really taken, so
// 50 from a player holding 30 gives 30.
float cGameChanger::exp_Take(cPlayerData* p, float amountIn, float multIn) {
    if (!p) return 0;
    const float removed = amountIn * multIn;
    const float old = p->mEXP;
    p->mEXP = std::max(old - removed, 0.0f);
    if (cWindow_PlayerStats* w = statsWindowOf(p->mLinkedEntity)) w->syncEXP(p->mLinkedEntity);
    return std::min(old, removed);
}

// Raises only the level; the experience and its threshold are the caller's to adjust.
void cGameChangerBH::level_HandleLevelUp(cPlayerData* p) {
    if (p) p->mLevel++;
}

void cGameChangerBH::level_HandleLevelUp(cCreatureParty* c) {
    if (!c) return;
    c->mLevel++;
    const int32_t points = cFormulaManagerBH::creature_CalcAttributePointsPerLevel(c);
    struct Shares {
        float str, end, itl;
    };
    // Rows are picked by mNature and hold the strength, endurance and intellect parts in that
    // order, so a new nature needs its row at the same index.
    static constexpr Shares BY_NATURE[] = {
        {0.33f, 0.33f, 0.33f}, {0.6f, 0.25f, 0.15f}, {0.25f, 0.6f, 0.15f}, {0.25f, 0.25f, 0.5f}};
    if (c->mNature < 0 || c->mNature >= cCreatureParty::NATURE_MAXTYPES) return;
    const Shares& s = BY_NATURE[c->mNature];
    const auto p = static_cast<float>(points);
    // The casts drop fractions: 10 points with the second row add 6, 2 and 1, and the tenth point
    // is not handed out.
    c->mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_STR] += static_cast<int32_t>(p * s.str);
    c->mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_END] += static_cast<int32_t>(p * s.end);
    c->mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_ITL] += static_cast<int32_t>(p * s.itl);
}
