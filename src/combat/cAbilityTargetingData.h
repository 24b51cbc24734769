#pragma once

#include <cstdint>
#include <vector>

class cEntity;
class cStatusData;

// The targeting rule set of an ability: whom a use reaches, how many at most, how many shots each target
// gets and how far apart. The ability table shares one rule set among many rows, so the best-match scratch
// and the working list belong to one search at a time.
class cAbilityTargetingData {
public:
    static constexpr uint8_t RULEOVERRIDE_NONE = 0;
    static constexpr uint8_t RULEOVERRIDE_JUSTGET_PARTY_ALIVE_ONLY = 1;

    // 1: the single best match; 2 or more: at most that many in scan order; 0 or negative: no maximum.
    int32_t mMaxTargets = 1;
    int32_t mNumberToShootAtFoundTarget = 1;
    float mDelayBetweenEachShotAtSameTarget = 0.1f;
    bool mRule_SelfCast = true;
    bool mRule_AllowAlive = true;
    bool mRule_AllowDead = false;
    bool mRule_AllowEnemies = true;
    bool mRule_AllowFriends_CharactersAndCreaturesOnly = false;
    cStatusData* mRule_DontTargetIfHasThisStatus = nullptr;
    // Scene units; 0 or below: no limit.
    float mRule_MaxDistanceCheck = -1.0f;
    uint8_t mRuleOVERRIDE = RULEOVERRIDE_NONE;
    bool mPrioritize_Party = true;
    bool mPrioritize_LowestHPPercent = false;
    cEntity* mWorking_Finding_BestMatch = nullptr;
    float mWorking_Finding_BestMatch_Distance = 0.0f;
    float mWorking_Finding_BestMatch_HPPercent = 0.0f;
    bool mFinal_AnyFinalToDo = false;
    bool mFinal_TeleportTargetsNearSource_CreaturePartyOnly = false;

    // Shared by every rule set; it only grows, so searches do not allocate once warm.
    inline static std::vector<cEntity*> mWorkingEntityList = std::vector<cEntity*>(10, nullptr);
    inline static int32_t mWorkingEntityList_Total = 0;

    cAbilityTargetingData() = default;
    cAbilityTargetingData(bool selfCastIn, bool allowEnemiesIn, bool allowFriendsIn, bool prioritizePartyIn,
                          bool prioritizeLowestHPIn, int32_t maxTargetsIn, int32_t shotsPerTargetIn,
                          float delayBetweenShotsIn, bool aliveOnlyIn, bool deadOnlyIn, cStatusData* excludedStatusIn,
                          bool teleportPartyNearUserIn, uint8_t ruleOverrideIn, float maxDistanceIn);

    // The chosen targets replace targetsInOut; when nothing is chosen it is left as the caller passed it.
    void getTargetEntities(std::vector<cEntity*>*& targetsInOut, cEntity* userIn);
    bool getTargetEntities_DoesEntityMeetRequirements(cEntity* e, cEntity* userIn, bool queryAsBestMatch,
                                                      bool otherwiseAddToWorkingList);
    bool getTargetEntities_QueryBestMatch(cEntity* e, cEntity* userIn);
    void getTargetEntities_DoFinal(std::vector<cEntity*>* targetsIn, cEntity* userIn);

    static void resetAllForTest();

private:
    void working_Add(cEntity* e);
    // The result arrays a search hands out: the caller reads them until the next search.
    inline static std::vector<cEntity*> mResult;
};
