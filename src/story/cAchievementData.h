#pragma once

#include <memory>
#include <string>

class cReward;

// One achievement row. The game layer makes its rows before the table is built (quest content names them in
// unlock actions first), each taking the next running number; registration checks it against the row order.
class cAchievementData {
public:
    inline static int mStaticIndexCounter_InitOnly = 0;

    int mIndexInDatabase = -1;
    // Unlocked at least once in this saved game: the reward has been given. Saved.
    bool mHasBeenAchieved_OnceAndSaved = false;
    // Unlocked, and reported to the platform, in the running game. Never saved.
    bool mHasBeenAchieved_ThisSession = false;
    // What the journal's achievement row shows.
    std::string mName;
    std::string mDescription;
    // The platform services' id of the achievement, a setting.
    std::string mGooglePlayID;
    // The threshold of the count conditions; 0 for rows that count nothing.
    int mRequirementInt = 0;
    // Given to every player on the first unlock in a saved game; none for a row without one.
    std::shared_ptr<cReward> mRewardOnCompletion;

    cAchievementData() : mIndexInDatabase(mStaticIndexCounter_InitOnly++) {}
};
