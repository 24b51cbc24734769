#pragma once

// One achievement row.
class cAchievementData {
public:
    int mIndexInDatabase = -1;
    int mProgress = 0;
    bool mIsComplete = false;
};
