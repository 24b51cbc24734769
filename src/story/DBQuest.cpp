/*
 * Keeps the quest records in a fixed row of slots and moves each one there from a waiting list of
 * records made in advance. Registration fills the slots in order and counts the visible quests of
 * each region; once all are registered, a final pass hands those same quests to the regions'
 * trackers. The storage is static, so it is shared by all instances and outlives them.
 */
#include "story/DBQuest.h"

#include <algorithm>

#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "story/cPOIData.h"

DBQuest::~DBQuest() {
    if (mInstance == this) mInstance = nullptr;
}

// The first call with a positive size fixes the capacity; later calls change nothing until
// resetAllForTest empties the table.
void DBQuest::setArraySize(int sizeIn) {
    if (!mData.empty() || sizeIn <= 0) return;
    mData.resize(static_cast<size_t>(sizeIn));
}

cQuestData* DBQuest::makeInAdvance() {
    mMadeInAdvance.push_back(std::make_unique<cQuestData>());
    return mMadeInAdvance.back().get();
}

bool DBQuest::holds(const cQuestData* q) {
    if (!q) return false;
    for (const auto& r : mData)
        if (r.get() == q) return true;
    for (const auto& r : mMadeInAdvance)
        if (r.get() == q) return true;
    return false;
}

cQuestData* DBQuest::cr(cPOIData* relevantPOIMapPos, cQuestData*& refIn, const std::string& titleIn,
                        const std::string& descriptionIn, cPOIData* belongToRegion, bool isHiddenFromQuestLog) {
    if (mData.empty()) setArraySize(100);
    // The content never registers more than the slots; a further record stays unregistered.
    if (mTotal >= static_cast<int>(mData.size())) {
        cUtil::log(cTextCol::red("ERROR! Quest table full! Quest = " + titleIn));
        return refIn;
    }
    std::unique_ptr<cQuestData> owned;
    auto pending = std::find_if(mMadeInAdvance.begin(), mMadeInAdvance.end(),
                                [&](const std::unique_ptr<cQuestData>& q) { return q.get() == refIn; });
    // Only ownership moves here. The record keeps its address, so pointers that earlier tables
    // took from makeInAdvance stay valid.
    if (refIn && pending != mMadeInAdvance.end()) {
        owned = std::move(*pending);
        mMadeInAdvance.erase(pending);
    } else {
        owned = std::make_unique<cQuestData>();
    }
    cQuestData* q = owned.get();
    refIn = q;
    mData[static_cast<size_t>(mTotal)] = std::move(owned);
    // A record numbered 7 that is registered when mTotal is 6 is logged and becomes 6.
    if (q->mIndexInArray != mTotal)
        cUtil::log(cTextCol::red("ERROR! INDEX IN ARRAY MISMATCH! Quest = " + titleIn + ", origIndex=" +
                                 std::to_string(q->mIndexInArray) + ", currentTotal = " + std::to_string(mTotal)));
    q->mIndexInArray = q->mQuestIndexInDatabase = mTotal;
    q->mHasBeenInited = true;
    q->mTitle = titleIn;
    q->mHelpDescription = descriptionIn;
    q->mHiddenFromQuestLog = isHiddenFromQuestLog;
    q->mBelongsToRegion = belongToRegion;
    q->mTargetPOILoc = relevantPOIMapPos;
    // These conditions must stay the same as in completeLoadDatabase, or the announced count and
    // the quests handed over would differ.
    if (belongToRegion && !isHiddenFromQuestLog && belongToRegion->mProsperityData)
        belongToRegion->mProsperityData->mQuest_INITDATABASEPRECOUNT++;
    mTotal++;
    return q;
}

void DBQuest::completeLoadDatabase() {
    for (int i = 0; i < mTotal; i++) {
        cQuestData* q = getSafe(i);
        if (!q || !q->mBelongsToRegion || q->mHiddenFromQuestLog || !q->mBelongsToRegion->mProsperityData) continue;
        q->mBelongsToRegion->mProsperityData->addQuestToArray(q);
    }
}

// No range check: the index must lie within the capacity. An empty slot gives null.
cQuestData* DBQuest::get(int indexIn) {
    return mData[static_cast<size_t>(indexIn)].get();
}

cQuestData* DBQuest::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

std::string DBQuest::getNameSafe(int indexIn) {
    const cQuestData* row = getSafe(indexIn);
    return row ? row->getName() : std::string("Null Quest");
}

std::unique_ptr<std::vector<cQuestData*>> DBQuest::getCurrentQuests_ActiveFirst() {
    int active = 0;
    int complete = 0;
    for (int i = 0; i < mTotal; i++) {
        const cQuestData* q = getSafe(i);
        if (!q || q->mHiddenFromQuestLog) continue;
        if (q->mState == STATE_COMPLETE)
            complete++;
        else if (q->hasStarted())
            active++;
    }
    // Null, not an empty list, so callers must test the pointer first.
    if (active + complete == 0) return nullptr;
    auto list = std::make_unique<std::vector<cQuestData*>>(static_cast<size_t>(active + complete), nullptr);
    int nextActive = 0;
    // Complete quests start right behind the active ones: with 3 active and 2 complete, active
    // fills 0 to 2 and complete 3 to 4. Both passes must sort quests by the same tests, or the
    // indexes would run past their part.
    int nextComplete = active;
    for (int i = 0; i < mTotal; i++) {
        cQuestData* q = getSafe(i);
        if (!q || q->mHiddenFromQuestLog) continue;
        if (q->mState == STATE_COMPLETE)
            (*list)[static_cast<size_t>(nextComplete++)] = q;
        else if (q->hasStarted())
            (*list)[static_cast<size_t>(nextActive++)] = q;
    }
    return list;
}

void DBQuest::resetAllForTest() {
    mData.clear();
    mMadeInAdvance.clear();
    mTotal = 0;
    // Reset together with mTotal, so the running numbers of new records line up with the table
    // indexes again.
    cQuestData::staticIndexInArrayCounter = 0;
}

void DBQuest::resetToEmpty_ForNewGame() {
    for (int i = 0; i < mTotal; i++)
        if (cQuestData* q = getSafe(i)) q->resetToEmpty_ForNewGame();
}
