#pragma once

#include <vector>

class cEntity;
class cMapObject;
class cSkill;
class cEntityData;
class cItemData;
class cGameSaveData;

// The hook through which the engine layer asks the game layer for game-specific decisions: extra
// drops of a killed enemy, the save-slot records, the firing transform of a rotating shooter.
class cGameSpecificFunctions {
public:
    inline static cGameSpecificFunctions* mInstance = nullptr;

    cGameSpecificFunctions() = default;
    virtual ~cGameSpecificFunctions();

    virtual void itemDrops_ProcessGenericDrops_Enemy_Instance(cEntity* /*e*/) {}
    virtual std::vector<cGameSaveData*> gameSave_CreateHeaderData() { return {}; }
    // Whether the game may be saved now; the engine layer has no rule of its own.
    virtual bool gameSave_CanSaveGame() { return true; }
    virtual void mapObject_RotatingShoot_SetArrowShooterGameObject_Instance(cMapObject* /*mo*/) {}
    virtual cEntityData* weaponChangesClass_ResolveEntityDataFromCurrentCombatSkill_Instance(cSkill* /*s*/) {
        return nullptr;
    }
    virtual cItemData*
    skillDeterminesSpecialWeapon_ResolveSpecialWeaponItemDataFromCurrentCombatSkill_Instance(cSkill* /*s*/) {
        return nullptr;
    }

    // Forwarders to the installed hook (nothing happens, or none, before it is installed).
    static void itemDrops_ProcessGenericDrops_Enemy(cEntity* e);
    static void mapObject_RotatingShoot_SetArrowShooterGameObject(cMapObject* mo);
    static cEntityData* weaponChangesClass_ResolveEntityDataFromCurrentCombatSkill(cSkill* s);
    static cItemData* skillDeterminesSpecialWeapon_ResolveSpecialWeaponItemDataFromCurrentCombatSkill(cSkill* s);
};
