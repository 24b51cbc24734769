#pragma once

#include "story/cDia.h"

// Gerrrny, a babbling water creature: a crystal bean for the first win against it (switch 668).
class cDia_CardNPC_Gerrrny : public cDia {
public:
    void diaConstruct_Entry() override;
    // Beaten and not yet rewarded: his talk comes back right after the match to pay the reward.
    bool autoOpenDialogueAfterCardGameFinished() override;
    // His own challenge, whole: the generic one never follows.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
