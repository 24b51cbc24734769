#pragma once

#include "story/cDia.h"

// Ingirn, who calls himself a card professional: he plays only a player with 100 won games.
class cDia_Lorwyck_Ingirn : public cDia {
public:
    static constexpr int WON_GAMES = 100;

    void diaConstruct_Entry() override;
    // Before his quest is complete a challenge gets his usual talk, offer or check included; after, the generic
    // challenge plays.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
