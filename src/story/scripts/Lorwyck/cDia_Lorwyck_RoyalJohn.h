#pragma once

#include "story/cDia.h"

// Royal John, one of the John brothers, a card player in the pub: he plays only a player who has beaten his
// brother in Coulstell.
class cDia_Lorwyck_RoyalJohn : public cDia {
public:
    void diaConstruct_Entry() override;
    // His own challenge in every case: the generic card talk never follows.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
