// The fishing family: what a landed fish records and unlocks.
#include <algorithm>

#include "combat/cFormulaManagerBH.h"
#include "content/DBAchievementBH.h"
#include "core/cUtil.h"
#include "items/cItemData.h"
#include "minigames/fishing/cFishingAreaData.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "rules/cGameChanger.h"

namespace {
// A scale this near the fish kind's largest is a huge one.
constexpr float HUGE_SCALE = 0.91f;
} // namespace

void cGameChanger::fishing_NotifyCaught(cPlayer*, cFishingAreaData* fishingAreaIn, cItemData* fishItemData,
                                        float cmSizeIn, float fishScaleIn_0To1, bool& newRecordSet,
                                        bool& hasCaughtHugeOne) {
    newRecordSet = false;
    hasCaughtHugeOne = false;
    cFishingGameManager::fullyInit();
    if (fishingAreaIn) fishingAreaIn->mHasCaughtFishHere = true;
    cItemData_FishingData* f = fishItemData ? fishItemData->mFishingData.get() : nullptr;
    if (!f) return;
    const float before = cFormulaManagerBH::journal_Fishing_CalcCompletion(f);
    f->mNumberCaught =
        std::min(cUtil::counter_Increase(f->mNumberCaught), std::max(f->mTotalNeededForJournalCompletion, 0));
    if (cmSizeIn > f->mLargestFoundCM) {
        f->mLargestFoundCM = cmSizeIn;
        newRecordSet = true;
    }
    if (fishScaleIn_0To1 >= HUGE_SCALE) {
        f->mHasCaughtHugeOne = true;
        hasCaughtHugeOne = true;
        DBAchievement::processAchievement(DBAchievementBH::aMisc_FishingCatchBigOne, true);
    }
    // The completion reward comes once: only on the catch that takes the entry to complete.
    if (before < 1.0f && cFormulaManagerBH::journal_Fishing_CalcCompletion(f) >= 1.0f) {
        if (cFishingGameManager::fishingJournal_HaveAllEntriesBeenComplete_Slow())
            DBAchievement::processAchievement(DBAchievementBH::aJournalComplete_Fishing, true);
        reward_Give_AllPlayers(f->mRewardForCompletion, true, true);
    }
}
