#pragma once

#include "core/cGameSpecificFunctions.h"

// LATER(items): generic drops, save-slot records, shooter transform
// This game's answers to the engine layer's game-specific questions. The generic drops arrive with the
// items rules, the save-slot records with the save slots and the shooter's transform with the map
// object behaviours; until then these keep the engine layer's answers.
class cGameSpecificFunctionsBH : public cGameSpecificFunctions {
public:
    cGameSpecificFunctionsBH();

    void itemDrops_ProcessGenericDrops_Enemy_Instance(cEntity* e) override;
    std::vector<cGameSaveData*> gameSave_CreateHeaderData() override;
    void mapObject_RotatingShoot_SetArrowShooterGameObject_Instance(cMapObject* mo) override;
    cEntityData* weaponChangesClass_ResolveEntityDataFromCurrentCombatSkill_Instance(cSkill* s) override;

    static void itemDrops_ProcessGenericDrops_MapObject(cMapObject* mo);
};
