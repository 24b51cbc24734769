#pragma once

#include "combat/cFormulaManager.h"

class cEntity;
class cEntityPlaceholder;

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
};
