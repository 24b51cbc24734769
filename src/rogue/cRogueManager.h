#pragma once

#include <memory>
#include <vector>

#include "world/cMapData.h"

class cMapData;

// The roguelike mode: the hub, the boss arena and generated floors, with the run's claimed coins.
class cRogueManager {
public:
    static constexpr int MAX_FLOORS = 101;

    cRogueManager() = delete;
    inline static bool mHasFullyInit = false;
    // The roguelike mode's own map record, made current while its floors are loaded.
    inline static std::unique_ptr<cMapData> mMapData;
    inline static std::vector<bool> mAbilityCoinsClaimed;
    inline static bool mLoadTemp_IsOnBossFloor = false;
    inline static bool mLoadTemp_IsOnHubWorld = false;

    // Once per program run.
    static void fullyInit();
    // Whether the run has claimed that coin; with setAsTrueIfNotClaimed an unclaimed coin becomes
    // claimed (still answering false). False for an index outside the run's coin record.
    static bool abilityCoin_HasClaimed(int indexIn, bool setAsTrueIfNotClaimed = false);
    static void bossRoom_CheckGateOpen() {}
    // LATER(rogue): floor generation
    // Floor generation comes with the roguelike mode; no floor can be loaded yet.
    static bool loadMap(int floorIndexIn, bool fromLadderDown);
};
