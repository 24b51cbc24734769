#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class cItem;
class cItemData;
class cMapPosition;
class cEntity;
class cOrmetAnimationHelper;
namespace pf {
class SpriteRenderer;
class CircleCollider;
class Collider;
class TrackEntry;
} // namespace pf

// The pooled view of an item lying on the ground near the camera; the item itself stays in the map's
// ground inventory whether or not a view shows it. It bounces the item onto the floor, glides a freshly
// dropped one to rest, carries the trigger entities pick it up through and springs a placed item trap.
// Without an item it briefly shows a reward over a chest just opened (a map graphic).
class cMapItem : public pf::Component {
public:
    static constexpr int INITIAL_SIZE = 100;
    static constexpr int GROW_STEP = 40;
    static constexpr float COLLIDER_RADIUS_TRAP = 0.07f;
    static constexpr float COLLIDER_RADIUS_ITEM = 0.01f;
    // Dropping players are ignored until they are this far away on either axis.
    static constexpr float IGNORE_RANGE_TILES = 1.2f;

    inline static std::vector<cMapItem*> mStaticArray;
    inline static int32_t mStaticArrayTotal = 0;
    inline static int32_t mStaticArrayTotalInUse = 0;

    cItem* mLinkedItem = nullptr;
    bool mIsActive = false;
    pf::SpriteRenderer* mSpriteRenderer = nullptr;
    pf::CircleCollider* mCollider = nullptr;
    std::unique_ptr<cOrmetAnimationHelper> mOrmetAnimationHelper;
    pf::Vec2 mOriginalScale{1, 1};

    cMapItem();
    ~cMapItem() override;

    static cMapItem* container_SpawnNew();
    static cMapItem* container_FindFree();
    static void container_ClearAll();

    bool initFromJustSpawned();
    bool initFromNewData(cItem* itemIn);
    bool initFromNewData_AsMapGraphic(cItemData* itemDataIn, const cMapPosition& mapPositionIn);
    void syncPosition();
    void setSortingOrder();
    void setSortingOrder(const cMapPosition& mapPositionIn);
    void setSortingOrder_AsMapGraphic(const cMapPosition& mapPositionIn);
    void setActive(bool valIn);
    void setScale(float scaleIn);
    bool canBePickedUp_Immediately(const cEntity* entityIn) const;
    bool canBePickedUp_WithInteraction() const;
    // A dropped item's view has no skeleton events of its own, "requestDelete" included.
    void anim_HandleEvent(pf::TrackEntry*, const std::string&) {}
    // The map graphic clip's end.
    void anim_Ormet_RequestDelete() { setActive(false); }

    void update() override;
    void onTriggerEnter(pf::Collider* other) override;
    void onAnimationEvent(const std::string& name) override;

    static void resetAllForTest() {
        mStaticArray.clear();
        mStaticArrayTotal = 0;
        mStaticArrayTotalInUse = 0;
    }

private:
    void play(const char* clipIn, float speedIn);
    void pruneIgnoreList();
};
