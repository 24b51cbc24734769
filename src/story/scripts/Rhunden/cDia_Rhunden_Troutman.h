#pragma once

#include "story/cDia.h"

// Troutman, Rhunden's bait seller: his shop at work, and frogs wanted, which he calls fish.
class cDia_Rhunden_Troutman : public cDia {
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
