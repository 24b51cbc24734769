#pragma once

#include "story/cDia.h"

// Medium John, Ashwick's tavern keeper: the sewer key for Foddy's quest, his own two-step restocking quest for a
// cook, his card table once his Rhunden brother is beaten, and the brothers' house key once he is beaten himself.
class cDia_Ashwick_MediumJohn : public cDia {
public:
    void diaConstruct_Entry() override;
    // Beaten and the house key not yet given: his talk reopens after the match.
    bool autoOpenDialogueAfterCardGameFinished() override;
    // He plays only a player who has beaten his brother; the generic challenge never follows.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;

private:
    static bool specialCheck_BeatenAndKeyNotGiven();
    void diaConstruct_Beaten();
    void diaConstruct_Quest_FoddyFood(cDiaNode*& firstNode);
    void diaConstruct_Quest_MediumJohnFood(cDiaNode*& firstNode);
};
