#pragma once

#include <vector>

class cEntity;

// The summons alive on the map with their time left.
class cSummonManager {
public:
    struct cEntry {
        cEntity* mEntity = nullptr;
        float mTimeLeft = 0.0f;
        bool mIsActive = false;
    };
    cSummonManager() = delete;
    inline static std::vector<cEntry> mEntries;
    inline static int mTotal = 0;

    // Forgets every summon (entries cleared, count 0) without touching their entities.
    static void reset_ClearAll_DoesntKillEntities_ONLYuseWhenClearningMap();
    // Counts down the time left of each active summon by one game frame.
    static void updateManual();
    static void updateManualWithDelta(float dtIn);
};
