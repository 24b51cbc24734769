#include "core/cGameSpecificFunctionsBH.h"

#include "core/cUtil.h"

cGameSpecificFunctionsBH::cGameSpecificFunctionsBH() {
    mInstance = this;
}

void cGameSpecificFunctionsBH::itemDrops_ProcessGenericDrops_Enemy_Instance(cEntity*) {}

std::vector<cGameSaveData*> cGameSpecificFunctionsBH::gameSave_CreateHeaderData() {
    return {};
}

void cGameSpecificFunctionsBH::mapObject_RotatingShoot_SetArrowShooterGameObject_Instance(cMapObject*) {}

// This game never changes the body with the combat skill; a call is a content mistake.
cEntityData* cGameSpecificFunctionsBH::weaponChangesClass_ResolveEntityDataFromCurrentCombatSkill_Instance(cSkill*) {
    cUtil::log("ERROR! No entity data found for skill index=-1");
    return nullptr;
}

void cGameSpecificFunctionsBH::itemDrops_ProcessGenericDrops_MapObject(cMapObject*) {}
