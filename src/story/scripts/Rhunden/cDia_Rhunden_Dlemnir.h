#pragma once

#include "story/cDia.h"

// Dlemnir, Rhunden's creature keeper: his shop at work, and a contest won by a party of five live creatures.
class cDia_Rhunden_Dlemnir : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;
    // Five or more present, active, living members among the talking player's party.
    static bool specialCheck_Has5Creatures();

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
    void diaConstruct_Quest(cDiaNode*& firstNode);
};
