/*
 * Each static forwarder passes its argument to the matching virtual on mInstance, so callers need
 * not check whether a hook is installed; without one, the void calls do nothing and the lookups
 * return null.
 */
#include "core/cGameSpecificFunctions.h"

cGameSpecificFunctions::~cGameSpecificFunctions() {
    // The check keeps a dying older hook from clearing the pointer to one installed after it.
    if (mInstance == this) mInstance = nullptr;
}

void cGameSpecificFunctions::itemDrops_ProcessGenericDrops_Enemy(cEntity* e) {
    if (mInstance) mInstance->itemDrops_ProcessGenericDrops_Enemy_Instance(e);
}

void cGameSpecificFunctions::mapObject_RotatingShoot_SetArrowShooterGameObject(cMapObject* mo) {
    if (mInstance) mInstance->mapObject_RotatingShoot_SetArrowShooterGameObject_Instance(mo);
}

cEntityData* cGameSpecificFunctions::weaponChangesClass_ResolveEntityDataFromCurrentCombatSkill(cSkill* s) {
    return mInstance ? mInstance->weaponChangesClass_ResolveEntityDataFromCurrentCombatSkill_Instance(s) : nullptr;
}

cItemData*
cGameSpecificFunctions::skillDeterminesSpecialWeapon_ResolveSpecialWeaponItemDataFromCurrentCombatSkill(cSkill* s) {
    return mInstance
               ? mInstance->skillDeterminesSpecialWeapon_ResolveSpecialWeaponItemDataFromCurrentCombatSkill_Instance(s)
               : nullptr;
}
