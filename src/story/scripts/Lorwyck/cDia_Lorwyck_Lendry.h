#pragma once

#include "story/cDia.h"

// Lendry, the linen seller who is sure magic weaving is outlawed here: the linen shop while at work, and his
// whispered warning.
class cDia_Lorwyck_Lendry : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;

    // Why he says shh.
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
