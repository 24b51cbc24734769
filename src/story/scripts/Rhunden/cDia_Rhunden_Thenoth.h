#pragma once

#include "story/cDia.h"

// Thenoth, Rhunden's smith in love with hammers: his shop at work, and gold ore wanted from a player who
// has learned metalwork.
class cDia_Rhunden_Thenoth : public cDia {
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
    static bool specialCheck_CanMine();
};
