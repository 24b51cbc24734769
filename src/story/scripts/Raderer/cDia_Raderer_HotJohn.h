#pragma once

#include "story/cDia.h"

// Hot John, the laughing John brother of Raderer: his shop, and his card table once Royal John is beaten.
class cDia_Raderer_HotJohn : public cDia {
public:
    void diaConstruct_Entry() override;
    // He builds his whole challenge himself: the generic challenge never follows.
    bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() override;
};
