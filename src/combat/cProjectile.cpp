#include "combat/cProjectile.h"

#include "platform/Object.h"

void cProjectile::setActive(bool valIn) {
    pf::Object* o = object();
    if (!o) return;
    if (!valIn && DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD)
        o->setParent(DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD, false);
    o->setActive(valIn);
}

void cProjectile::container_ClearAll() {
    for (int i = 0; i < mContainer_InUse && i < static_cast<int>(mContainer.size()); i++)
        if (mContainer[i]) mContainer[i]->setActive(false);
    mContainer_InUse = 0;
}
