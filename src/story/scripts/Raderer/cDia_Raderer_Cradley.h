#pragma once

#include "story/cDia.h"

// Cradley, Raderer's struggling alchemist: his shop, and the gift box nobody buys, offered while Blossun's request
// waits.
class cDia_Raderer_Cradley : public cDia {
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
};
