#pragma once
#include "world/cMapPresenterShadowPool.h"

// The shadow a wall cell casts on the ground south of it.
class cMapPresenterWallShadow : public cMapPresenterShadowPool<cMapPresenterWallShadow> {
public:
    static pf::Object* spawnNew();
};
