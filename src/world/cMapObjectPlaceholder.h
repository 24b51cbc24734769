#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/cFlag.h"
#include "platform/Math.h"
#include "world/cMapPosition.h"

class cMapObjectData;
class cMapObject;
class cLock;
class cInventory;

// The data of one placed map object for as long as its map is loaded, whether or not a live object
// shows it; all lasting state (alive, opening, deleted, open) stays here. Records come from one
// pool that every map load empties; they are never returned one by one.
class cMapObjectPlaceholder {
public:
    inline static const int32_t STATE_INACTIVE = 0;
    inline static const int32_t STATE_ALIVE = 1;
    inline static const int32_t STATE_DELETINGANIMATION = 2;
    inline static const int32_t STATE_DELETED = 3;
    inline static const int32_t STATE_AUTODOOR_OPEN = 4;
    // An open chest shares the value of an open automatic door.
    inline static const int32_t STATE_CHEST_OPEN = 4;

    cMapObjectData* mMapObjectData = nullptr;
    cMapObject* mLinkedMapObject = nullptr;
    int32_t mCurrentState = STATE_ALIVE;
    cMapPosition mMapPosition;
    // x = -1 mirrored, 1 otherwise; the z of the scale is always 1 in this 2D engine.
    pf::Vec2 mFlipScale{1, 1};
    // Empty when the object has no flag.
    std::optional<cFlag> mFlag;
    cLock* mLock = nullptr;

    cMapObjectPlaceholder() = default;

    // A record reused by the next map forgets the live object of the last one; the presenter releases an
    // object whose record no longer names it. The object is not touched here: it may be gone with its scene.
    void reset_ForMapLoading() {
        mCurrentState = STATE_ALIVE;
        mFlag.reset();
        mLock = nullptr;
        mFlipScale = {1, 1};
        mLinkedMapObject = nullptr;
    }
    void flag_Create(int int1, int int2) {
        mFlag.emplace();
        mFlag->mInt1 = int1;
        mFlag->mInt2 = int2;
    }
    bool hasFlag() const { return mFlag.has_value(); }
    // A chest's contents in the current game (the treasure its flag names), else null.
    cInventory* getIsChest_AndInventoryFromTreasure_Slow() const;

    // The pool: records in use are always the first mStaticArrayTotal entries.
    inline static std::vector<cMapObjectPlaceholder*> mStaticArray;
    inline static int32_t mStaticArrayTotal = 0;

    static cMapObjectPlaceholder* container_SpawnNew() { return container_FindFree(); }
    static cMapObjectPlaceholder* container_FindFree();
    // Makes room for n records in one step, so a map load grows the pool at most once per list.
    static void container_EnsureSize(int n);
    static void container_ClearAll() { mStaticArrayTotal = 0; }

    static cMapObjectPlaceholder* container_FindFromPositionAndType_EXACTLY(const cMapPosition& p,
                                                                            const cMapObjectData* type);
    static cMapObjectPlaceholder* container_FindFromPositionAndType_Nearby(const cMapPosition& p,
                                                                           const cMapObjectData* type,
                                                                           float distanceLimitSquared);

private:
    static void grow(size_t newSize);
    // Records are made in blocks; their addresses never change.
    inline static std::vector<std::unique_ptr<cMapObjectPlaceholder[]>> mBlocks;
};
