/*
 * Picks the entities an ability reaches and hands them back as a list. A search goes one of three
 * ways: the user alone, the living party, or a scan that runs every candidate through the
 * requirement check and then either appends it to the working list or weighs it against the best
 * match so far. The outcome is copied into a result list, and the optional teleport step works on
 * that copy. Both lists are static, so two searches must not overlap, even when they run on
 * different rule sets.
 */
#include "combat/cAbilityTargetingData.h"

#include "core/cGameSaveParty.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayerData.h"
#include "rules/cGameChanger.h"
#include "world/cMapManager.h"

// One argument, teleportPartyNearUserIn, sets both final-step flags: the general one that lets
// getTargetEntities enter the final step, and the specific one tested inside it. A further final
// step would have to raise the general flag as well.
cAbilityTargetingData::cAbilityTargetingData(bool selfCastIn, bool allowEnemiesIn, bool allowFriendsIn,
                                             bool prioritizePartyIn, bool prioritizeLowestHPIn, int32_t maxTargetsIn,
                                             int32_t shotsPerTargetIn, float delayBetweenShotsIn, bool aliveOnlyIn,
                                             bool deadOnlyIn, cStatusData* excludedStatusIn,
                                             bool teleportPartyNearUserIn, uint8_t ruleOverrideIn, float maxDistanceIn)
    : mMaxTargets(maxTargetsIn), mNumberToShootAtFoundTarget(shotsPerTargetIn),
      mDelayBetweenEachShotAtSameTarget(delayBetweenShotsIn), mRule_SelfCast(selfCastIn), mRule_AllowAlive(aliveOnlyIn),
      mRule_AllowDead(deadOnlyIn), mRule_AllowEnemies(allowEnemiesIn),
      mRule_AllowFriends_CharactersAndCreaturesOnly(allowFriendsIn), mRule_DontTargetIfHasThisStatus(excludedStatusIn),
      mRule_MaxDistanceCheck(maxDistanceIn), mRuleOVERRIDE(ruleOverrideIn), mPrioritize_Party(prioritizePartyIn),
      mPrioritize_LowestHPPercent(prioritizeLowestHPIn), mFinal_AnyFinalToDo(teleportPartyNearUserIn),
      mFinal_TeleportTargetsNearSource_CreaturePartyOnly(teleportPartyNearUserIn) {}

void cAbilityTargetingData::resetAllForTest() {
    mWorkingEntityList.assign(10, nullptr);
    mWorkingEntityList_Total = 0;
    mResult.clear();
}

// The total, not the vector's size, says how many entries count; slots past it may still hold
// pointers from an earlier search. With 10 slots filled, the eleventh entry first grows the list
// to 15.
void cAbilityTargetingData::working_Add(cEntity* e) {
    if (mWorkingEntityList_Total >= static_cast<int32_t>(mWorkingEntityList.size()))
        mWorkingEntityList.resize(mWorkingEntityList.size() + 5, nullptr);
    mWorkingEntityList[static_cast<size_t>(mWorkingEntityList_Total++)] = e;
}

namespace {
// A maximum of zero or less gives 0 instead of a division by zero, so such an entity ranks as the
// one with the lowest health.
float hpFraction(const cEntity* e) {
    return e->mStatTHP > 0 ? e->mStatHP_ / e->mStatTHP : 0.0f;
}
} // namespace

void cAbilityTargetingData::getTargetEntities(std::vector<cEntity*>*& targetsInOut, cEntity* userIn) {
    // Copies the entries before handing them out, because the working list and the best-match
    // pointer are overwritten by the next search.
    auto publish = [&](cEntity* const* from, int count) {
        mResult.assign(from, from + count);
        targetsInOut = &mResult;
    };
    // The user becomes the target without passing the requirement check, so the range, status and
    // alive rules have no say here. The final step still follows.
    if (mRule_SelfCast) {
        publish(&userIn, 1);
    } else {
        // Totals and best match survive from the previous search, so they are cleared before
        // anything is collected.
        mWorkingEntityList_Total = 0;
        mWorking_Finding_BestMatch = nullptr;
        mWorking_Finding_BestMatch_Distance = mWorking_Finding_BestMatch_HPPercent = 0.0f;
        if (mRuleOVERRIDE == RULEOVERRIDE_JUSTGET_PARTY_ALIVE_ONLY) {
            // The living party ignores activity, distance and sight: a member off the map still counts.
            if (userIn && userIn->mPlayerData) {
                cPlayerData* p = userIn->mPlayerData;
                for (int i = 0; i < p->mCreatureParty_EntityList_Total; ++i) {
                    cEntity* c = p->creatureParty_GetSafe(i);
                    if (c && !c->mIsDead) working_Add(c);
                }
            }
            // Adds the living players of the save after the user's own creatures. The user is left
            // out, and mMaxTargets is not applied on this path.
            for (cEntity* e : cGameSaveParty::mPlayerEntitiesInGameSave)
                if (e && !e->mIsDead && e != userIn) working_Add(e);
            if (mWorkingEntityList_Total == 0) return;
            publish(mWorkingEntityList.data(), mWorkingEntityList_Total);
        } else {
            // With 1 the scan must see every candidate to find the best; with 3 it stops as soon
            // as three are listed; with 0 both flags are false and everything that passes is
            // listed.
            const bool best = mMaxTargets == 1;
            const bool capped = mMaxTargets >= 2;
            bool stop = false;
            auto visit = [&](cEntity* e) {
                getTargetEntities_DoesEntityMeetRequirements(e, userIn, best, !best);
                if (capped && mWorkingEntityList_Total >= mMaxTargets) stop = true;
            };
            // Static entities are visited before prefab ones, so under a cap they take the places
            // first.
            for (int i = 0; i < cEntity::mStaticArrayTotal && !stop; ++i)
                visit(cEntity::mStaticArray[static_cast<size_t>(i)]);
            for (int t = 0; t < DBEntity::mUniquePrefabData_Total && !stop; ++t) {
                cUniquePrefabData* u = DBEntity::mUniquePrefabData[static_cast<size_t>(t)];
                if (!u) continue;
                // Bounded by the vector's size as well, so a larger in-use count cannot index past
                // the end.
                const int inUse =
                    std::min<int>(u->mMapPresenterTotalInUse, static_cast<int>(u->mMapPresenter_Entity.size()));
                for (int i = 0; i < inUse && !stop; ++i)
                    visit(u->mMapPresenter_Entity[static_cast<size_t>(i)]);
            }
            if (best) {
                // Returning here also skips the final step, which would otherwise work on whatever
                // list the caller passed in.
                if (!mWorking_Finding_BestMatch) return;
                publish(&mWorking_Finding_BestMatch, 1);
            } else {
                if (mWorkingEntityList_Total == 0) return;
                publish(mWorkingEntityList.data(), mWorkingEntityList_Total);
            }
        }
    }
    if (mFinal_AnyFinalToDo) getTargetEntities_DoFinal(targetsInOut, userIn);
}

// The rule flags turn entities away rather than let them in: with neither the friend nor the enemy
// flag set, both sides pass. In best-match mode the result tells whether the entity became the new
// best, not whether it met the rules.
bool cAbilityTargetingData::getTargetEntities_DoesEntityMeetRequirements(cEntity* e, cEntity* userIn,
                                                                         bool queryAsBestMatch,
                                                                         bool otherwiseAddToWorkingList) {
    if (!e || !e->mIsActive || e == userIn) return false;
    if (mRule_AllowAlive && e->mIsDead) return false;
    if (mRule_AllowDead && !e->mIsDead) return false;
    if (e->mCreaturePartyData && e->mCreaturePartyData->mTemporariliyNotInGame) return false;
    const bool friendly = e->isFriendlyWith(userIn);
    if (mRule_AllowFriends_CharactersAndCreaturesOnly) {
        if (!friendly) return false;
        const bool character = e->hasCharacterData();
        // Being friendly is not enough under this rule; the entity must also be a party creature,
        // a character or a player.
        if (!e->mCreaturePartyData && !character && !e->mPlayerData) return false;
    }
    if (mRule_AllowEnemies && friendly) return false;
    if (mRule_DontTargetIfHasThisStatus && e->hasStatus(mRule_DontTargetIfHasThisStatus)) return false;
    // Coordinates are cut to whole tiles, so a position of 12.9, 4.2 looks up tile 12, 4. Entities
    // on blacked-out tiles are rejected.
    if (cMapManager::getTileSafe_IsLOSBlack(static_cast<int>(e->mMapPosition->mX),
                                            static_cast<int>(e->mMapPosition->mY)))
        return false;
    // An entity exactly at the maximum distance still passes, and without a user there is nothing
    // to measure from, so the limit is skipped.
    if (mRule_MaxDistanceCheck > 0 && userIn &&
        pf::Vec2::distance(e->getPosition(), userIn->getPosition()) > mRule_MaxDistanceCheck)
        return false;
    if (queryAsBestMatch) return getTargetEntities_QueryBestMatch(e, userIn);
    if (otherwiseAddToWorkingList) working_Add(e);
    return true;
}

bool cAbilityTargetingData::getTargetEntities_QueryBestMatch(cEntity* e, cEntity* userIn) {
    const float distance = userIn ? pf::Vec2::distance(e->getPosition(), userIn->getPosition()) : 0.0f;
    // The first candidate wins unopposed and stores only the measure that later comparisons will
    // use.
    if (!mWorking_Finding_BestMatch) {
        mWorking_Finding_BestMatch = e;
        if (mPrioritize_LowestHPPercent)
            mWorking_Finding_BestMatch_HPPercent = hpFraction(e);
        else
            mWorking_Finding_BestMatch_Distance = distance;
        return true;
    }
    const bool bestIsParty = mWorking_Finding_BestMatch->mCreaturePartyData != nullptr;
    const bool isParty = e->mCreaturePartyData != nullptr;
    // The gate only refuses; a party creature still has to win the comparison.
    if (mPrioritize_Party && bestIsParty && !isParty) return false;
    // The mirror case: without party priority, a party creature cannot displace a best match from
    // outside the party, however near or hurt it is.
    if (!mPrioritize_Party && !bestIsParty && isParty) return false;
    if (mPrioritize_LowestHPPercent) {
        const float hp = hpFraction(e);
        // Equal values keep the earlier candidate, so scan order settles ties; the distance branch
        // does the same.
        if (hp >= mWorking_Finding_BestMatch_HPPercent) return false;
        mWorking_Finding_BestMatch_HPPercent = hp;
    } else {
        if (distance >= mWorking_Finding_BestMatch_Distance) return false;
        mWorking_Finding_BestMatch_Distance = distance;
    }
    mWorking_Finding_BestMatch = e;
    return true;
}

void cAbilityTargetingData::getTargetEntities_DoFinal(std::vector<cEntity*>* targetsIn, cEntity* userIn) {
    if (!targetsIn || !userIn || !mFinal_TeleportTargetsNearSource_CreaturePartyOnly) return;
    for (cEntity* t : *targetsIn) {
        if (!t || !t->mCreaturePartyData) continue;
        // Each axis moves by 0.7 to 2.0 in either direction, so with the user at x 10 a creature
        // lands between 8 and 9.3 or between 10.7 and 12, beside the user and not on top.
        const float dx = cUtil::randomFloat(0.7f, 2.0f) * cUtil::randomFloat1orMinus1();
        const float dy = cUtil::randomFloat(0.7f, 2.0f) * cUtil::randomFloat1orMinus1();
        cGameChanger::teleport_SendEntityTo(t, userIn->mMapPosition->mX + dx, userIn->mMapPosition->mY + dy, -1, true);
    }
}
