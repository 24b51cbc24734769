#pragma once

#include "combat/cFormulaManager.h"

class cEntity;
class cEntityPlaceholder;

// This game's formulas.
class cFormulaManagerBH : public cFormulaManager {
public:
    cFormulaManagerBH();

    // An enemy body's maximum health in the current game; 100 without a body.
    static int calcTHP_Enemy_Current(cEntityData* d);
    // A random mini-boss: the body's mStatTHP x 4.5, x 10 more in hard mode.
    static float calcTHP_Enemy_RandomMiniBoss(cEntityPlaceholder* p);
    // 1.14 + loyalty x 0.25.
    static float creature_MovementSpeedMult(cCreatureParty* c);
};
