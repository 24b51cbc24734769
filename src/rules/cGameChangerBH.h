#pragma once

#include "rules/cGameChanger.h"

class c2DSideScroller_Pickup;
class cMapPresenterTile;
class cMount;
class cProjectile;
class cProjectileData_Container;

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
    // Before a player attack spends anything: true when the attack is replaced (fishing takes the attack input,
    // the fishing rod's set casts the line instead).
    static bool combat_CheckOverrideActionsFromAboutToHit_ReturnTrueToCancelHit(
        cEntity* e, pf::Vec2 directionIn, cProjectileData_Container* projectileData_Container);
    // LATER(rules): the defence skills' experience from being hit arrives with the skill experience family.
    // A player entity that a projectile hit, with the health change really applied; does nothing yet.
    static void skill_GiveExp_FromPlayerBeenHit(cEntity* entityIn, float damageDelt, cProjectile* p);
};
