#pragma once

#include "story/cDia.h"

// Seasony Sam, Rhunden's cook, who calls everything wonderful: his shop at work, and a dish for a Raderer
// customer once the player can cook.
class cDia_Rhunden_SeasonySam : public cDia {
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
    static bool specialCheck_CanCook();
};
