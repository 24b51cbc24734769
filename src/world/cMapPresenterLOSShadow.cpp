/*
 * Makes the black sprites for the shared shadow pool: spawnNew parents each under the LOS shadow
 * node, and onCreate caches its renderer.
 */
#include "world/cMapPresenterLOSShadow.h"

#include "core/cSpawnManager.h"
#include "platform/SpriteRenderer.h"
#include "world/cMapPresenter.h"

void cMapPresenterLOSShadow::onCreate() {
    mSpriteRenderer = object()->getComponent<pf::SpriteRenderer>();
}

pf::Object* cMapPresenterLOSShadow::spawnNew() {
    pf::Object* o = cSpawnManager::spawnMapLOSTile();
    if (o && cMapPresenter::mParentNode_LOSShadows) o->setParent(cMapPresenter::mParentNode_LOSShadows, false);
    return o;
}
