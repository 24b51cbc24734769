#pragma once

#include "story/cDia.h"

// Sizeable John, Rhunden's pub keeper: legendary mushrooms wanted, the stolen toy's trail, and a card
// table only for those who have beaten his brother Hot John.
class cDia_Rhunden_SizeableJohn : public cDia {
public:
    void diaConstruct_Entry() override;
    // He plays only a player who has beaten Hot John; the generic challenge never follows.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;

private:
    void diaConstruct_Quest(cDiaNode*& firstNode);
    void diaConstruct_Quest_Sub_StuffedToy(cDiaNode*& firstNode);
};
