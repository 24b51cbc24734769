#pragma once

#include "story/cDia.h"

// Every character's talk while the characters are end-game ghosts: whispers, and at work the character's own
// shop (the runner sets mShopRelated before each talk).
class cDia__DeathlyWhispers : public cDia {
public:
    void diaConstruct_Entry() override;
};
