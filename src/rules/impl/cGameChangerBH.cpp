/*
 * Registers itself as the shared rules object, clears the ghost flag for a new game and picks the
 * minecart sprite by direction; the mount and UFO beam hooks do nothing.
 */
#include "rules/cGameChangerBH.h"

#include "content/DBMapObjectBH.h"
#include "platform/SpriteRenderer.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

cGameChangerBH::cGameChangerBH() {
    mInstance = this;
}

void cGameChangerBH::resetForNewGame() {
    mGameBool_CharactersShouldBeGhosts = false;
}

// Empty in this game.
void cGameChangerBH::mount_SyncSpineGraphicToEntity(cMount*, cEntity*) {}

void cGameChangerBH::mount_SyncCorrectMinecartGraphic(cMapObject* mo, bool shouldBeHorizontal) {
    if (!mo || !mo->mSpriteRenderer) return;
    const cMapObjectData* row = shouldBeHorizontal ? DBMapObjectBH::rMinecart_H : DBMapObjectBH::rMinecart_V;
    // With no row or no first sprite for that direction, the cart keeps the sprite it has.
    if (const pf::Sprite* s = row ? row->getSpriteFirst() : nullptr) mo->mSpriteRenderer->setSprite(s);
}

// This game has no side-scroller UFO beam.
void cGameChangerBH::UFOBeam_setIsInUFOBeam(c2DSideScroller_Pickup*, bool) {}
void cGameChangerBH::UFOBeam_RemoveDeadEntity(cEntityPlaceholder_SideScroller*) {}
void cGameChangerBH::UFOBeam_Reset() {}
