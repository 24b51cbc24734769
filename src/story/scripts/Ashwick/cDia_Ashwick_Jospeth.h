#pragma once

#include "story/cDia.h"

// Jospeth, keeper of Ashwick's creature shop: his shop, and a lesson in capturing creatures, while at work.
class cDia_Ashwick_Jospeth : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;

    // The capturing lesson, the same for everyone.
    void diaConstruct_CreatureHelp(cDiaNode*& firstNode);

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
};
