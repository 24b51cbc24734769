#pragma once

#include "story/cDia.h"

// Sheechan, the fisher who claims to be a demon: his bait shop while at work, ten Benny fish for his quest, and no
// card game until that quest is done.
class cDia_Lorwyck_SheechanFisher : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;

    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
    // Not started: his demand; at stage 0: the hand-in; otherwise nothing.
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
