#pragma once

#include "story/cDia.h"

// Flonyrin, a scholar of Naric creatures: his scales quest, and no card game until it is done.
class cDIa_CardNPC_Flonyrin : public cDia {
public:
    void diaConstruct_Entry() override;
    // Refuses until his quest is complete; then the generic challenge plays.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
