#pragma once

#include "story/cDia.h"

// Big John, the pub worker who guards the John brothers' secret room: beaten once at cards, he lets the
// player in (switch 665).
class cDia_CardNPC_BigJohn : public cDia {
public:
    void diaConstruct_Entry() override;
    // Beaten and not yet rewarded: his talk comes back right after the match to pay the reward.
    bool autoOpenDialogueAfterCardGameFinished() override;
    // His own challenge, whole: the generic one never follows.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
