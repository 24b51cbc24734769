#pragma once
#include <cstdint>
#include <string>
#include <vector>

class cMapObject;
class cEntity;
class cProjectile;

// One object template with its pool of live scene objects. The map object table, the body table and the
// projectile table hold one per distinct template; only the array of the owner's kind is used. The pool's
// own class (cMapObject, cEntity, cProjectile) makes, finds and grows the instances.
class cUniquePrefabData {
public:
    // The template's resource path ("" = none).
    std::string mPrefab;
    int32_t mIndexInContainer = 0;
    bool mIsSpineBased = false;
    // Instances made so far.
    int32_t mMapPresenterTotal = 0;
    // One past the highest index handed out since the last clearing; freed ones below it are found again.
    int32_t mMapPresenterTotalInUse = 0;
    std::vector<cMapObject*> mMapPresenter_MapObject;
    std::vector<cEntity*> mMapPresenter_Entity;
    std::vector<cProjectile*> mMapPresenter_Projectile;

    explicit cUniquePrefabData(int32_t indexIn) : mIndexInContainer(indexIn) {}

    void init_AsMapObject(int lengthIn) { mMapPresenter_MapObject.assign(static_cast<size_t>(lengthIn), nullptr); }
    void init_AsEntity(int lengthIn) { mMapPresenter_Entity.assign(static_cast<size_t>(lengthIn), nullptr); }
    void init_AsProjectile(int lengthIn) { mMapPresenter_Projectile.assign(static_cast<size_t>(lengthIn), nullptr); }
};
