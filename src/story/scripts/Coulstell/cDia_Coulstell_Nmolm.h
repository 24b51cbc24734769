#pragma once

#include "story/cDia.h"

// Nmolm, Coulstell's creature keeper, who speaks only in questions and wants to see a tamed ice demon.
class cDia_Coulstell_Nmolm : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
    void diaConstruct_Quest(cDiaNode*& firstNode);
    static bool specialCheck_HasIceDemon();
};
