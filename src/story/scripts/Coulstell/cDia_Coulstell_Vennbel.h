#pragma once

#include "story/cDia.h"

// Vennbel, Coulstell's card connoisseur, who plays only a collector of 110 shiny cards.
class cDia_Coulstell_Vennbel : public cDia {
public:
    void diaConstruct_Entry() override;
    // The shiny cards his quest wants.
    static constexpr int SHINY_CARDS_WANTED = 110;
    // Until his quest is complete a challenge plays his own talk instead; after it, the generic challenge.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
