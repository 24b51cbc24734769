#pragma once

#include <vector>

#include "core/cPercChanger.h"

class cCharacterData;
class cPOIData;
class cQuestData;
class cSwitchData;

// The completion tracker of a town or dungeon: its residents, quests and switches. The value is the mean, over the
// kinds present, of the share met in each kind; the first time every requirement is met the place is marked
// complete, which pays its reward once per game.
class cProsperityData {
public:
    bool mHasBeenCalculatedYet = false;
    // Every requirement was met once in this game (saved with the places block).
    bool mHasBeenMarkedAsComplete = false;
    cPOIData* mLinkedPOIData = nullptr;
    // Shown value (current) and computed value (target), both 0..1.
    cPercChanger mValue{0.0f, 0.3f, 0.0f};
    int mCharacter_Residents_INITDATABASEPRECOUNT = 0;
    int mCharacter_Residents_Total = 0;
    std::vector<cCharacterData*> mCharacter_Residents;
    int mQuest_INITDATABASEPRECOUNT = 0;
    int mQuest_Total = 0;
    std::vector<cQuestData*> mQuestData;
    int mSwitch_INITDATABASEPRECOUNT = 0;
    int mSwitch_Total = 0;
    std::vector<cSwitchData*> mSwitchData;

    void resetToEmpty_ForNewGame();
    // The computed value (target), 0..1.
    float getProsperityValue() const { return mValue.mTarget; }
    // The value the minimap shows while it animates toward the computed one.
    float getProsperityValue_Shown() const { return mValue.mCurrent; }

    // Registration at load time: a kind's array is made on its first add with exactly the announced entries.
    void addCharacterToArray(cCharacterData* c);
    void addQuestToArray(cQuestData* q);
    void addSwitchToArray(cSwitchData* s);

    void recalcProsperity();
    // Moves the shown value toward the computed one; the place table calls it for the current region only.
    void updateManual();
    void updateManual(float deltaIn);
};
