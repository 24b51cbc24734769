#include "rules/cGameChangerBH.h"

cGameChangerBH::cGameChangerBH() {
    mInstance = this;
}

void cGameChangerBH::resetForNewGame() {
    mGameBool_CharactersShouldBeGhosts = false;
}

// Which characters turn into ghosts is decided by the story; none do before the end game.
bool cGameChangerBH::character_ShouldBeEndGameGhost(cCharacterData* c) {
    (void)c;
    return false;
}

// Empty in this game.
void cGameChangerBH::mount_SyncSpineGraphicToEntity(cMount*, cEntity*) {}

void cGameChangerBH::trap_ProcessTrap_Item(cEntity*, cMapItem*) {}

void cGameChangerBH::map_PostLoadProcess_Extra() {}

// This game has no side-scroller UFO beam.
void cGameChangerBH::UFOBeam_setIsInUFOBeam(c2DSideScroller_Pickup*, bool) {}

bool cGameChangerBH::interaction_ProcessEntity_Extra(cEntity*, cEntity*) {
    return false;
}

bool cGameChangerBH::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(cProjectile*, cMapPresenterTile*) {
    return false;
}
