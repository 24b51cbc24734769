#pragma once

#include "story/cDia.h"

// Freeis, a Rhunden card fan: a reward for 15 gold cards, and no match before it is earned.
class cDia_Rhunden_Freeis : public cDia {
public:
    void diaConstruct_Entry() override;
    // Before his quest is complete a challenge plays his quest talk instead of a match.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
