#pragma once

#include "story/cDia.h"

// Loviebun, a small creature of exclamations: five attribute scrolls for the first win (switch 670).
class cDia_CardNPC_Loviebun : public cDia {
public:
    void diaConstruct_Entry() override;
    // Beaten and not yet rewarded: his talk comes back right after the match to pay the reward.
    bool autoOpenDialogueAfterCardGameFinished() override;
    // His own challenge, whole: the generic one never follows.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
