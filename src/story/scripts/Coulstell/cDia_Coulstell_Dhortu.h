#pragma once

#include "story/cDia.h"

// Dhortu, Coulstell's smith, proud of his mining: his shop, and a task of 25 big frost ores that he lets the player
// keep.
class cDia_Coulstell_Dhortu : public cDia {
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
