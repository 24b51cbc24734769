#include "world/c2DSideScroller_Pieces.h"

#include "ambience/cLightManager.h"
#include "entities/cEntity.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "world/DBLevel.h"

void c2DSideScroller_LevelBoundary::onCreate() {
    if (isTopLeft)
        cLevelBoundManager::set_TopLet(object()->position());
    else
        cLevelBoundManager::set_BottomRight(object()->position());
}

void c2DSideScroller_LevelBoundary::update() {
    object()->setActive(false);
    pf::Object::destroyComponent(this);
}

void c2DSideScroller_LightChanger::onTriggerEnter(pf::Collider* other) {
    mWorkingEntity = other && other->object() ? other->object()->getComponentInParent<cEntity>() : nullptr;
    if (mWorkingEntity && mWorkingEntity->mControlledByPlayer) cLightManager::setColor(mColor, true);
}
