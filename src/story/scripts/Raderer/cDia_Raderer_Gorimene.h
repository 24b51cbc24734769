#pragma once

#include "story/cDia.h"

// Gorimene, a Raderer elder who lives for cards and plays only a player who has beaten all of Rhunden.
class cDia_Raderer_Gorimene : public cDia {
public:
    void diaConstruct_Entry() override;
    // Until his quest is complete he refuses to play; after it the generic challenge follows.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
