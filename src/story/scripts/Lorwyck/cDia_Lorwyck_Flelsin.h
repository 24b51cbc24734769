#pragma once

#include "story/cDia.h"

// Flelsin, the blacksmith always in a hurry: his pickaxes while at work, and the book of anvils for his quest.
class cDia_Lorwyck_Flelsin : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;

    // Not started: the book he dreams of; at stage 0: the hand-in; otherwise nothing.
    void diaConstruct_Quest(cDiaNode*& firstNode);

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();

    void diaConstruct_QuestOffer();
    void diaConstruct_QuestHandIn();
};
