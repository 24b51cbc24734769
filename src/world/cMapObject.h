#pragma once
#include <cstdint>

#include "platform/Component.h"

class cMapObjectPlaceholder;
class cMapObjectData;
class cMapPosition;
class cUniquePrefabData;
namespace pf {
class SpriteRenderer;
class Collider;
} // namespace pf

// The pooled live object of a placed map object near the camera. All lasting state stays on the
// placeholder; a use runs from initFromNewData to setActive(false). The kinds' behaviour (doors, chests,
// switches, traps) builds on this.
class cMapObject : public pf::Component {
public:
    bool mIsActive = false;
    cMapObjectPlaceholder* mLinkedPlaceholder = nullptr;
    cMapObjectData* mMapObjectData = nullptr;
    // The placeholder's own position object: moving one moves the other.
    cMapPosition* mMapPosition = nullptr;
    cUniquePrefabData* mUniquePrefabData = nullptr;
    pf::SpriteRenderer* mSpriteRenderer = nullptr;
    pf::Collider* mCollider = nullptr;
    float mStatHP = 1.0f;

    // A free or new object of that template, not yet initialised; null only for a missing pool record.
    static cMapObject* container_FindFree(cUniquePrefabData* prefabDataIn);
    static cMapObject* container_SpawnNew(cUniquePrefabData* prefabDataIn) { return container_FindFree(prefabDataIn); }
    // Hides every object of every template pool and resets the in-use marks.
    static void container_ClearAll();

    bool initFromJustSpawned();
    bool initFromNewData(cMapObjectPlaceholder* placeholderIn);
    void setActive(bool valIn);
    void setSortingOrder();
    int getState() const;

    // The pool's growth: length x 1.8, but always at least one more slot.
    static int grownLength(int lengthIn);

private:
    // A template the pack does not carry yet still shows the object: a plain tinted square.
    static pf::Object* spawnStandIn(const cUniquePrefabData* prefabDataIn);
};
