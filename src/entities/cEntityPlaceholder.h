#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/cEntityExtension_Status.h"
#include "world/cMapPosition.h"

class cEntityData;
class cEntity;
class cCharacterData;
class cFactionData;
class cEntityExtension_Status;

// The per-map record of one non-player instance (enemy, creature, named character, summon), kept
// for everything placed on the current map whether or not a live entity shows it. Never saved;
// all of them go when the next map loads.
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
    cFactionData* mCurrentFaction = nullptr;
    // The live entity uses this very object as its position.
    cMapPosition mMapPosition;
    cMapPosition mMapPosition_FromMapLoad;
    cCharacterData* mCharacterData = nullptr;
    // The statuses of a non-party entity outlive its leaving the live window.
    cEntityExtension_Status* mExtension_Status = nullptr;
    std::unique_ptr<cEntityExtension_Status> mExtension_Status_Owned;
    bool mSummon_IsASummon = false;
    float mSummon_TimeLeft = 0.0f;
    bool mLegitimateKill = true;
    bool mIsRandomMiniBoss = false;

    // Back to a fresh record: no body, character, statuses or faction, alive.
    void reset_ForReuse();
    void reset() { reset_ForReuse(); }
    // The body and its faction (none for no body).
    void setEntityData(cEntityData* d);
    void setState(int32_t stateIn) { mCurrentState = stateIn; }
    void resetFromRespawn();
    // The record's status list, made on first need and kept (emptied) across reuse.
    cEntityExtension_Status* status_GetCreateIfNull(cEntity* liveEntityIn);
    bool shouldBeDisplayedOnMapPresenter() const {
        return mCurrentState == STATE_ALIVE || mCurrentState == STATE_DEAD_BUTCANBEREVIVED;
    }

    // The pool: records in use are always the first mStaticArrayTotal entries.
    inline static std::vector<cEntityPlaceholder*> mStaticArray;
    inline static int32_t mStaticArrayTotal = 0;

    static cEntityPlaceholder* container_FindFree();
    static cEntityPlaceholder* container_SpawnNew() { return container_FindFree(); }
    // Makes room for n more records than are in use, in one step.
    static void container_EnsureSize(int n);
    static void container_ClearAll() { mStaticArrayTotal = 0; }

private:
    static void grow(size_t newSize);
    inline static std::vector<std::unique_ptr<cEntityPlaceholder[]>> mBlocks;
};
