#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "world/cMapPosition.h"

class cEntityData;
class cEntity;
class cCharacterData;

// The per-map record of one non-player instance (enemy, creature, named character, summon), kept
// for everything placed on the current map whether or not a live entity shows it.
class cEntityPlaceholder {
public:
    inline static const int32_t STATE_INACTIVE = 0;
    inline static const int32_t STATE_ALIVE = 1;
    inline static const int32_t STATE_DEAD = 2;
    inline static const int32_t STATE_DEAD_BUTCANBEREVIVED = 3;

    cEntityData* mEntityData = nullptr;
    cEntity* mLinkedEntity = nullptr;
    float mCurrentHP = 0.0f;
    int32_t mCurrentState = STATE_ALIVE;
    cMapPosition mMapPosition;
    cMapPosition mMapPosition_FromMapLoad;
    cCharacterData* mCharacterData = nullptr;
    bool mSummon_IsASummon = false;
    float mSummon_TimeLeft = 0.0f;
    bool mLegitimateKill = true;
    bool mIsRandomMiniBoss = false;

    void reset_ForReuse();

    // The pool: records in use are always the first mStaticArrayTotal entries.
    inline static std::vector<cEntityPlaceholder*> mStaticArray;
    inline static int32_t mStaticArrayTotal = 0;

    static cEntityPlaceholder* container_FindFree();
    // Makes room for n more records than are in use, in one step.
    static void container_EnsureSize(int n);
    static void container_ClearAll() { mStaticArrayTotal = 0; }

private:
    static void grow(size_t newSize);
    inline static std::vector<std::unique_ptr<cEntityPlaceholder[]>> mBlocks;
};
