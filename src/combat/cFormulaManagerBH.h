#pragma once

#include <cstdint>

#include "combat/cFormulaManager.h"

class cEntity;
class cEntityPlaceholder;
class cItemData_CraftData;
class cPlayerData;
class cRecipeData;
class cSkill;
class cWindow_Crafting_ItemDataSlots;

// This game's formulas.
class cFormulaManagerBH : public cFormulaManager {
public:
    cFormulaManagerBH();

    // (int)(50 + L x L x 1.7) for the body level L.
    int calcTHP_Enemy_InitialStoredIntoEntityData(cEntityData* d) override;
    // The ordinary total x 13.5, x 3 more from level 120 and x 18 instead from level 200.
    int calcTHP_Enemy_InitialStoredIntoEntityData_Boss(cEntityData* d) override;
    // An enemy body's maximum health in the current game (difficulty and hard mode); 100 without a body.
    static int calcTHP_Enemy_Current(cEntityData* d);
    // A random mini-boss: the body's mStatTHP x 4.5, x 10 more in hard mode.
    static float calcTHP_Enemy_RandomMiniBoss(cEntityPlaceholder* p);
    // 1.14 + loyalty x 0.25.
    static float creature_MovementSpeedMult(cCreatureParty* c);

    // ---- Crafting ----
    // The larger of minValue and the skill's level / 100.
    static float calcSkillMult_Generic(const cSkill* skillIn, float minValue);
    // Craft points of a stack: 0 for a booster; potency x quantity x 10 x skill factor, x 0.32 when
    // its craft type is not the priority one (a match sets craftTypeMatched).
    static float craft_CalculateCraftPointsBasedOnItem(const cItemData_CraftData* d, int64_t quantityIn,
                                                       int priorityCraftTypeIn, const cSkill* skillIn,
                                                       bool& craftTypeMatched);
    // The points of every slot in use at its counting quantity.
    static float craft_CalculateCraftPointsBasedOnItem_Total(const cWindow_Crafting_ItemDataSlots& slotsIn,
                                                             int priorityCraftTypeIn, const cSkill* skillIn,
                                                             bool& craftTypeMatched);
    // A craft attempt's chance of success, 0 to 1.
    static float craft_GetChanceOfSuccess(const cRecipeData* r, cPlayerData* p, float extraMultIn);
};
