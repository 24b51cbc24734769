#pragma once

#include "story/cDia.h"

// Jimeah, Ashwick's alchemist: her shop while at work, and for a fee and eight snake fangs, a first alchemy
// lesson that completes her quest.
class cDia_Ashwick_WizardessJimeah : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;

    // Not started: the fee; at stage 0: the fangs; otherwise nothing.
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
    void diaConstruct_QuestCheck();
};
