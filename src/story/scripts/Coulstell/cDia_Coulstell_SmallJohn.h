#pragma once

#include "story/cDia.h"

// Small John, the youngest John brother: he plays only a player who has beaten every card player of every town, his
// brothers aside.
class cDia_Coulstell_SmallJohn : public cDia {
public:
    void diaConstruct_Entry() override;
    // He builds his whole challenge himself: the generic challenge never follows.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
