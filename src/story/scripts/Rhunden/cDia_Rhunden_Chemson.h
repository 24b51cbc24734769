#pragma once

#include "story/cDia.h"

// Chemson, Rhunden's alchemist, who speaks in riddles: his shop at work, and a test of the player's
// alchemy that starts and completes his quest in one talk.
class cDia_Rhunden_Chemson : public cDia {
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
    int getAlchemySkill() const;
};
