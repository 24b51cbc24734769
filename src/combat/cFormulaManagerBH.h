#pragma once

#include "combat/cFormulaManager.h"

class cEntity;
class cEntityPlaceholder;
class cPlayerData;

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

    // ---- Creature members and soul-binding (cFormulaManagerBH_Creature.cpp) ----
    // (B + level x 14 + body level x 10 + combat power total x 1.4 + STR x 3 + END x 18) x F; B 150 and F 1.6,
    // in hard mode B 200 and F 1.2.
    static float calcTHP_CreatureParty(cCreatureParty* c);
    // 30 + level x level x 20.
    static float calcEXPTNL_CreatureParty(cCreatureParty* c);
    // clamp(ITL / 100 + 1, 1, 5).
    static float soulBind_CalcIntBonus(cPlayerData* p);
};
