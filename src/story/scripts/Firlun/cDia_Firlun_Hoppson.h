#pragma once

#include "story/cDia.h"

// Hoppson, Firlun's blacksmith and smelting teacher, a poet at heart: his shop and his lesson while at work, for
// the slate of poetry.
class cDia_Firlun_Hoppson : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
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
