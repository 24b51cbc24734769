#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"

class cItem;
class cItemData;
class cMapPosition;
namespace pf {
class SpriteRenderer;
}

// The pooled view of an item lying on the ground near the camera; the item itself stays in the map's
// ground inventory whether or not a view shows it.
class cMapItem : public pf::Component {
public:
    static constexpr int INITIAL_SIZE = 100;
    static constexpr int GROW_STEP = 40;

    inline static std::vector<cMapItem*> mStaticArray;
    inline static int32_t mStaticArrayTotal = 0;
    inline static int32_t mStaticArrayTotalInUse = 0;

    bool mIsActive = false;
    cItem* mLinkedItem = nullptr;
    pf::SpriteRenderer* mSpriteRenderer = nullptr;

    static cMapItem* container_SpawnNew();
    static cMapItem* container_FindFree();
    static void container_ClearAll();

    bool initFromJustSpawned();
    bool initFromNewData(cItem* itemIn);
    bool initFromNewData_AsMapGraphic(cItemData* itemDataIn, const cMapPosition& mapPositionIn);
    void setActive(bool valIn);

    static void resetAllForTest() {
        mStaticArray.clear();
        mStaticArrayTotal = 0;
        mStaticArrayTotalInUse = 0;
    }
};
