#pragma once

#include <cstdint>
#include <vector>

#include "core/cGameSpecificFunctions.h"

class cElementData;

// This game's answers to the engine layer's game-specific questions: the extra random drops of killed enemies and
// destroyed map objects, the firing transform of a rotating shooter, the four save-slot records and the save gate.
class cGameSpecificFunctionsBH : public cGameSpecificFunctions {
public:
    // One generic drop before it is placed: what, how many (0 places nothing).
    struct GenericDrop {
        cItemData* mItemData = nullptr;
        int64_t mQuantity = 0;
    };

    cGameSpecificFunctionsBH();

    void itemDrops_ProcessGenericDrops_Enemy_Instance(cEntity* e) override;
    // Four new slot records, slots 0 to 3 in order, none cloud-only; the caller owns them.
    std::vector<cGameSaveData*> gameSave_CreateHeaderData() override;
    bool gameSave_CanSaveGame() override;
    void mapObject_RotatingShoot_SetArrowShooterGameObject_Instance(cMapObject* mo) override;
    cEntityData* weaponChangesClass_ResolveEntityDataFromCurrentCombatSkill_Instance(cSkill* s) override;

    static void itemDrops_ProcessGenericDrops_MapObject(cMapObject* mo);

    // The rolls of a killed enemy of body level L and main element (or none), in their fixed order, each draw on
    // the engine's generator; what the enemy hook then places.
    static std::vector<GenericDrop> itemDrops_RollGenericDrops_Enemy(int levelIn, const cElementData* mainElementIn);
    // The gold roll of a destroyed map object (an empty drop half the time).
    static GenericDrop itemDrops_RollGenericDrops_MapObject();
};
