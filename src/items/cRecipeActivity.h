#pragma once

#include <vector>

class cEntity;
class cRecipeData;

// A running timed craft at a crafting station.
class cRecipeActivity {
public:
    cRecipeData* mRecipeData = nullptr;
    cEntity* mCrafter = nullptr;
    float mTimeLeft = 0.0f;
    bool mIsActive = false;

    static std::vector<cRecipeActivity> mActivities;
    inline static int mTotal = 0;

    // Clears every running craft.
    static void resetToEmpty_ForNewGame();
    // Advances every running craft by the frame time.
    static void updateStatic();
    static void updateStaticWithDelta(float dtIn);
};

// Defined after the class: the list holds the class itself, which must be complete first.
inline std::vector<cRecipeActivity> cRecipeActivity::mActivities;
