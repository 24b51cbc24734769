#pragma once

#include "story/cDia.h"

// Mundurl, Raderer's shy creature dealer, who rewards a tamer showing him a creature of level 50 or more.
class cDia_Raderer_Mundurl : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;
    // A creature of at least this level in the party completes his quest.
    static constexpr int CREATURE_LEVEL_WANTED = 50;

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
    void diaConstruct_Quest(cDiaNode*& firstNode);
    static bool specialCheck_HasLevel50Creature();
};
