#pragma once

#include "story/cDia.h"

class cEntity;

// Registry row 23, spoken by rFirlun_Rilleno.
class cDia_Firlun_Rilleno : public cDia {
public:
    // Whether the dialogue's player entity has any ability unlocked from mMagicAttackBuff1 to
    // mCreatureDefenceBoostAll3 of the ability table.
    static bool specialCheck_KnowAnySpells(cEntity* e);
    void diaConstruct_Entry() override;
};
