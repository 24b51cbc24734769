#pragma once

#include "story/cDia.h"

// Grand Pappy John, the brothers' chuckling grandfather: beating him unlocks an achievement, once
// (switch 666).
class cDia_CardNPC_GrandPappyJohn : public cDia {
public:
    void diaConstruct_Entry() override;
    // Beaten and not yet rewarded: his talk comes back right after the match to pay the reward.
    bool autoOpenDialogueAfterCardGameFinished() override;
    // His own challenge, whole: the generic one never follows.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
