#pragma once

#include "story/cDia.h"

// Trelnin, a slow-speaking ghost: a crystal bean for the first win against him (switch 669).
class cDia_CardNPC_Trelnin : public cDia {
public:
    void diaConstruct_Entry() override;
    // Beaten and not yet rewarded: his talk comes back right after the match to pay the reward.
    bool autoOpenDialogueAfterCardGameFinished() override;
    // His own challenge, whole: the generic one never follows.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
