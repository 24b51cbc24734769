#pragma once

#include "story/cDia.h"

class cEntity;

// Rilleno, Firlun's magic-weaving teacher, who sells linen and wands: her shop while at work, and her lesson for
// anyone who knows a spell.
class cDia_Firlun_Rilleno : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    // Whether the dialogue's player entity has any ability unlocked from mMagicAttackBuff1 to
    // mCreatureDefenceBoostAll3 of the ability table.
    static bool specialCheck_KnowAnySpells(cEntity* e);
    void diaConstruct_Entry() override;
    void diaConstruct_Quest(cDiaNode*& firstNode);

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
};
