#pragma once

#include <string>

// One quest row with its current stage in this game.
class cQuestData {
public:
    int mIndexInDatabase = -1;
    std::string mName;
    bool mHiddenFromQuestLog = false;
    // The current stage id; 0 before the quest starts.
    int mCurrentStep = 0;
    bool mIsComplete = false;

    // The title in single quotes, wrapped in the quest colour tag.
    std::string getName() const;
    bool isComplete_CallOnMainNodeOnly() const { return mIsComplete; }
    // Whether the quest stands at that child stage now (0: its root stage).
    // LATER(story): the quest's stage tree answers this once quests have stages.
    bool isCurrentlyAtChildNode_FromSubIDIn(int SUBIDIn) const { return mCurrentStep == SUBIDIn; }
    void resetForNewGame() {
        mCurrentStep = 0;
        mIsComplete = false;
    }
};
