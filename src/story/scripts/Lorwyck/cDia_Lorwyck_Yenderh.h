#pragma once

#include "story/cDia.h"

// Yenderh, a card player who collects shiny cards: he plays only once the player has shown him 70 of them.
class cDia_Lorwyck_Yenderh : public cDia {
public:
    static constexpr int SHINY_CARDS = 70;

    void diaConstruct_Entry() override;
    // Refuses until his quest is complete; then the generic challenge plays.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
