#pragma once

#include "story/cDia.h"

class cEntity;

// Firlun Rilleno of Raderer.
class cDia_Firlun_Rilleno : public cDia {
public:
    // LATER(entities): learned abilities
    // Whether the dialogue's player entity has any ability unlocked from mMagicAttackBuff1 to
    // mCreatureDefenceBoostAll3 of the ability table; the learned abilities come with the player data.
    static bool specialCheck_KnowAnySpells(cEntity* e);
};
