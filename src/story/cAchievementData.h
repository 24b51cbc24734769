#pragma once

#include <string>

// One achievement row.
class cAchievementData {
public:
    int mIndexInDatabase = -1;
    int mProgress = 0;
    bool mIsComplete = false;
    // What the journal's achievement row shows.
    std::string mName;
    std::string mDescription;
    // Recorded in the save: the reward was given once.
    bool mHasBeenAchieved_OnceAndSaved = false;
};
