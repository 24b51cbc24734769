#pragma once

#include <cstddef>
#include <vector>

class cCharacterData;
class cQuestData;

// A region's prosperity: its residents and how well they fare.
class cProsperityData {
public:
    std::vector<cCharacterData*> mCharacter_Residents;
    // Residents announced while the tables load, before the list is filled.
    int mCharacter_Residents_INITDATABASEPRECOUNT = 0;
    float mProsperity = 0.0f;
    // The place was marked complete (saved with the places block).
    bool mHasBeenMarkedAsComplete = false;
    // The value reached now, 0 to 1 (a completeable dungeon's completion).
    float getProsperityValue() const { return mProsperity; }

    void addCharacterToArray(cCharacterData* c);
    // The quests whose completion counts here, announced while the quest table registers them.
    std::vector<cQuestData*> mQuest;
    int mQuest_INITDATABASEPRECOUNT = 0;
    // Sized to the pre-count on first use, then appended.
    void addQuestToArray(cQuestData* q) {
        if (mQuest.capacity() == 0) mQuest.reserve(static_cast<size_t>(mQuest_INITDATABASEPRECOUNT));
        mQuest.push_back(q);
    }
    // LATER(story): prosperity formula
    // The formula comes with the place rules; until then the value stays as it is.
    void recalcProsperity() {}
};
