#pragma once

#include "story/cDia.h"

// Grylin, founder of a village of one: a crystal bean for the first player who beats him (switch 667).
// The generic challenge plays his matches.
class cDia_CardNPC_Grylin : public cDia {
public:
    void diaConstruct_Entry() override;
    // Beaten and not yet rewarded: his talk comes back right after the match to pay the reward.
    bool autoOpenDialogueAfterCardGameFinished() override;
};
