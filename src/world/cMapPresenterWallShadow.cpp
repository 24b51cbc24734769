/*
 * Supplies the shared shadow pool with wall shadow sprites, parented under the presenter's node
 * for them.
 */
#include "world/cMapPresenterWallShadow.h"

#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "platform/SpriteRenderer.h"
#include "world/cMapPresenter.h"

pf::Object* cMapPresenterWallShadow::spawnNew() {
    pf::Object* o = cSpawnManager::spawnMapWallTile();
    if (!o) return nullptr;
    if (cMapPresenter::mParentNode_WallShadows) o->setParent(cMapPresenter::mParentNode_WallShadows, false);
    // The order is set once, at instantiation; a sprite reused from the pool does not pass through
    // here again.
    if (cGameSettings::MAPPING_TERRAINRENDERORDER_USEPREDEFINEDGROUPS)
        if (auto* sr = o->getComponentInChildren<pf::SpriteRenderer>())
            sr->setSortingOrder(
                cGameSettings::
                    MAPPING_TERRAINRENDERORDER_USEPREDEFINEDGROUPS_RESOLVEDWALLSHADOWINDEX_SETINTERRAINDATABASE);
    return o;
}
