#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/cAction.h"

class cPOIData;

// A quest record or one of its stages: one class serves both. A stage chain hangs each next stage under the
// previous one, so a stage's parents, followed back to the quest record, are exactly the path that led to it;
// alternative outcomes hang side by side under one node.
class cQuestData {
public:
    // Running number of the records made in advance; registration checks it against the table order.
    inline static int32_t staticIndexInArrayCounter = 0;

    int32_t mIndexInArray = 0;
    bool mHasBeenInited = false;
    std::string mTitle;
    std::string mHelpDescription;
    bool mHiddenFromQuestLog = false;
    int32_t mChildQuestTotal = 0;
    // Unique within its quest, 1 or more; 0 on a quest record.
    int32_t mQuestID_ChildOnly = 0;
    int32_t mQuestIndexInDatabase = -1;
    cQuestData* mParentQuestData = nullptr;
    // Owned children in insertion order; capacity 1 when first made, grown by 2 when full.
    std::vector<std::unique_ptr<cQuestData>> mChildQuestData;
    bool mSetQuestCompleteIfThisIsReached = false;
    // Quest record only: the node reached last; none before the quest starts.
    cQuestData* mQuestCurrentlyAtNode = nullptr;
    cPOIData* mBelongsToRegion = nullptr;
    cPOIData* mTargetPOILoc = nullptr;
    cAction::Ptr mAction_OnChecked;
    int32_t mState = 0;

    // A quest record made in advance: takes the next running number.
    cQuestData();
    // A stage with its id, title, help text and the action run when it is reached.
    cQuestData(int IDorSUBIDIn, std::string titleIn, std::string descriptionIn, cAction::Ptr action_OnChecked);

    // State 0 here and in every child; no current node. Titles, texts, targets, actions and the tree stay.
    void resetToEmpty_ForNewGame();
    // The title in single quotes, in the quest colour.
    std::string getName() const;
    // "(Quest)" in gold, then the title.
    std::string getNameForDialogueChoice() const;
    bool hasStarted() const { return mState != 0; }
    bool isComplete_CallOnMainNodeOnly() const { return mState == 2; }
    // Id 0 asks for the quest record itself; both are false while the quest has no current node.
    bool isCurrentlyAtChildNode_FromSubIDIn(int SUBIDIn) const;
    // Numeric, across branches: standing on an alternative stage 3 counts as having reached 2.
    bool isCurrentlyReachedChildNode_FromSubIDIn(int SUBIDIn) const;
    // Depth-first in insertion order; id 0 is this node.
    cQuestData* findChild(int childSubIDIn);
    cQuestData* addChild(cPOIData* relevantPOIMapPos, std::unique_ptr<cQuestData> qIn);
    // A terminal stage: reaching it completes the quest.
    cQuestData* addComplete(std::unique_ptr<cQuestData> qIn);
    // The current node and every node above it up to the record (the path reached).
    bool isOnCurrentPath(const cQuestData* nodeIn) const;

private:
    cQuestData* append(std::unique_ptr<cQuestData> qIn);
};
