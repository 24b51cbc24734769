#pragma once

#include <vector>

#include "platform/Component.h"

class cEntity;
class cMapObjectPlaceholder;
class cProjectileData;
namespace pf {
class Object;
}

// LATER(combat): projectile flight and hits
// A live projectile. Flight and hits come with the combat subsystem; the pools are empty until then.
class cProjectile : public pf::Component {
public:
    // The default parent of new projectiles; the map presenter sets it to its own object.
    inline static pf::Object* DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD = nullptr;
    inline static std::vector<cProjectile*> mContainer;
    inline static int mContainer_InUse = 0;

    cProjectileData* mProjectileData = nullptr;
    cEntity* mSourceEntity_PlayerOnly = nullptr;
    cMapObjectPlaceholder* mSourceMapObjectPlaceholder = nullptr;

    // False moves the projectile back under its default parent and deactivates it.
    void setActive(bool valIn);
    // Deactivates every projectile below the in-use mark and sets the mark to 0.
    static void container_ClearAll();
};
