#pragma once

#include "rules/cGameChanger.h"

class c2DSideScroller_Pickup;
class cMapPresenterTile;
class cMount;
class cProjectile;

// The game layer's rule hooks, called by name from the rule hub.
class cGameChangerBH : public cGameChanger {
public:
    // In the end game characters appear with the ghost body.
    inline static bool mGameBool_CharactersShouldBeGhosts = false;

    cGameChangerBH();

    static void resetForNewGame();
    static bool character_ShouldBeEndGameGhost(cCharacterData* c);
    static void equip_SyncAllSpine_FromGameLoad(cEntity* eIn);
    static void mount_SyncSpineGraphicToEntity(cMount* m, cEntity* eIn);
    static void trap_ProcessTrap_Item(cEntity* e, cMapItem* item);
    static void map_PostLoadProcess_Extra();
    static void UFOBeam_setIsInUFOBeam(c2DSideScroller_Pickup* placeholderIn, bool valIn);
    static bool interaction_ProcessEntity_Extra(cEntity* e, cEntity* interactingEntityIn);
    static bool mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(cProjectile* p, cMapPresenterTile* t);
};
