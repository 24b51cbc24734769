#pragma once
#include "world/cMapPresenterShadowPool.h"

namespace pf {
class SpriteRenderer;
}

// A black sprite over a window cell the camera's cell cannot see.
class cMapPresenterLOSShadow : public cMapPresenterShadowPool<cMapPresenterLOSShadow> {
public:
    pf::SpriteRenderer* mSpriteRenderer = nullptr;

    void onCreate() override;
    static pf::Object* spawnNew();
};
