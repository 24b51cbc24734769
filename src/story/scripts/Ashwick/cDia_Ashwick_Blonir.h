#pragma once

#include "story/cDia.h"

// Blonir, the guard at Ashwick's exit: a warning, the green snake-skin task, and the player's first card game.
class cDia_Ashwick_Blonir : public cDia {
public:
    void diaConstruct_Entry() override;

    // The village's first challenge is the card tutorial, once per game; later ones fall to the generic script.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;

private:
    void diaConstruct_Task();
};
