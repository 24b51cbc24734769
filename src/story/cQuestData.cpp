/*
 * Builds a quest's stage tree and answers where the quest stands in it. Nodes own their children
 * and point back to their parent. Progress is the quest record's mQuestCurrentlyAtNode, so the
 * position queries belong on the record, not on a stage.
 */
#include "story/cQuestData.h"

#include "core/cTextCol.h"

cQuestData::cQuestData() : mIndexInArray(staticIndexInArrayCounter++) {}

// Leaves the running counter alone, so making stages does not shift the numbers of the quest
// records.
cQuestData::cQuestData(int IDorSUBIDIn, std::string titleIn, std::string descriptionIn, cAction::Ptr action_OnChecked)
    : mTitle(std::move(titleIn)), mHelpDescription(std::move(descriptionIn)), mQuestID_ChildOnly(IDorSUBIDIn),
      mAction_OnChecked(std::move(action_OnChecked)) {}

void cQuestData::resetToEmpty_ForNewGame() {
    mState = 0;
    for (auto& c : mChildQuestData)
        if (c) c->resetToEmpty_ForNewGame();
    mQuestCurrentlyAtNode = nullptr;
}

std::string cQuestData::getName() const {
    return cTextCol::quest("'" + mTitle + "'");
}

std::string cQuestData::getNameForDialogueChoice() const {
    return cTextCol::gold("(Quest)") + mTitle;
}

bool cQuestData::isCurrentlyAtChildNode_FromSubIDIn(int SUBIDIn) const {
    if (!mQuestCurrentlyAtNode) return false;
    if (SUBIDIn == 0) return mQuestCurrentlyAtNode == this;
    return mQuestCurrentlyAtNode->mQuestID_ChildOnly == SUBIDIn;
}

// Standing on stage 5, ids 1 to 5 are reached and 6 is not. Id 0 holds only while the quest stands
// on the record itself.
bool cQuestData::isCurrentlyReachedChildNode_FromSubIDIn(int SUBIDIn) const {
    if (!mQuestCurrentlyAtNode) return false;
    if (SUBIDIn == 0) return mQuestCurrentlyAtNode == this;
    return mQuestCurrentlyAtNode->mQuestID_ChildOnly >= SUBIDIn;
}

cQuestData* cQuestData::findChild(int childSubIDIn) {
    if (childSubIDIn == 0) return this;
    for (int i = 0; i < mChildQuestTotal; i++) {
        cQuestData* c = mChildQuestData[i].get();
        if (c->mQuestID_ChildOnly == childSubIDIn) return c;
        // Stage ids are unique in the quest, so a hit deeper down is the only one.
        if (cQuestData* deeper = c->findChild(childSubIDIn); deeper && deeper != c) return deeper;
    }
    return nullptr;
}

// Asks for room for 1, then 3, then 5 children. Growing the list moves only the owning pointers,
// so node addresses handed out earlier stay valid.
cQuestData* cQuestData::append(std::unique_ptr<cQuestData> qIn) {
    if (mChildQuestData.capacity() == 0)
        mChildQuestData.reserve(1);
    else if (mChildQuestData.size() == mChildQuestData.capacity())
        mChildQuestData.reserve(mChildQuestData.capacity() + 2);
    qIn->mParentQuestData = this;
    mChildQuestData.push_back(std::move(qIn));
    mChildQuestTotal++;
    return mChildQuestData.back().get();
}

cQuestData* cQuestData::addChild(cPOIData* relevantPOIMapPos, std::unique_ptr<cQuestData> qIn) {
    cQuestData* q = append(std::move(qIn));
    q->mTargetPOILoc = relevantPOIMapPos;
    return q;
}

cQuestData* cQuestData::addComplete(std::unique_ptr<cQuestData> qIn) {
    cQuestData* q = append(std::move(qIn));
    q->mSetQuestCompleteIfThisIsReached = true;
    q->mTargetPOILoc = nullptr;
    return q;
}

// Example: the record leads to stage 1, with 2 and 3 side by side below it. At 3, the path holds
// 3, 1 and the record, but not 2.
bool cQuestData::isOnCurrentPath(const cQuestData* nodeIn) const {
    for (const cQuestData* n = mQuestCurrentlyAtNode; n; n = n->mParentQuestData)
        if (n == nodeIn) return true;
    return false;
}
