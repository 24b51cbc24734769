/*
 * Animates water on a pooled map tile. setBehaviourType turns per-frame calls on for any type but
 * null, and update then picks a sprite on the shared 250 ms tick.
 */
#include "world/cMapPresenterTile.h"

#include "core/cUtil.h"
#include "platform/BoxCollider.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "world/cTerrainData.h"

void cMapPresenterTile::onCreate() {
    mSpriteRenderer = object()->getComponent<pf::SpriteRenderer>();
    mBoxCollider = object()->getComponent<pf::BoxCollider>();
    // Matches the initial null behaviour type, so no per-frame call runs until setBehaviourType
    // wants one.
    setEnabled(false);
}

void cMapPresenterTile::setBehaviourType(int32_t typeIn) {
    mCurrentUpdateBehaviourType = typeIn;
    const bool wantUpdates = typeIn != BEHAVIOURTYPE_NULL;
    if (enabled() != wantUpdates) setEnabled(wantUpdates);
}

void cMapPresenterTile::update() {
    if (mCurrentUpdateBehaviourType != BEHAVIOURTYPE_2D_WATERANIMATION) return;
    if (!cUtil::isUniversalTimeActiveThisFrame_250ms() || !mCurrentLinkedTerrainData || !mSpriteRenderer) return;
    // Terrain without sprites resolves to null; the tile then keeps the sprite it has.
    if (const pf::Sprite* s = mCurrentLinkedTerrainData->resolveSprite(cUtil::mUniversalTimeLeft_Counter_250ms))
        mSpriteRenderer->setSprite(s);
}
