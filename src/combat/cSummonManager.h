#pragma once

#include <array>
#include <cstdint>

#include "core/cGameSettings.h"

class cEntityPlaceholder;

// The six summon slots shared by every summoner, and their lifetimes. A summon is an ordinary per-map
// record marked as a summon; its time left counts down here, on the record, even away from the camera.
class cSummonManager {
public:
    cSummonManager() = delete;
    inline static std::array<cEntityPlaceholder*, cGameSettings::SUMMON_MAX_ON_MAP> mStaticArray{};
    // One past the highest slot filled since the last reset; slots below it may be empty.
    inline static int32_t mTotal_Current = 0;

    // True with the lowest empty slot; false with -1 when all six are taken.
    static bool canCreateSummon(int32_t& freeIndex);
    static void setSummon(cEntityPlaceholder* ep, int32_t indexIn);
    // Empties the slot that holds ep; nothing when none does.
    static void removeFromArray(const cEntityPlaceholder* ep);
    // Counts the lifetimes down by one frame of world time.
    static void updateManual();
    static void updateManualWithDelta(float dtIn);
    // Empties every slot without touching the summoned entities: only for when the map's entities all go.
    static void reset_ClearAll_DoesntKillEntities_ONLYuseWhenClearningMap();
    static void resetAllForTest() { reset_ClearAll_DoesntKillEntities_ONLYuseWhenClearningMap(); }
};
