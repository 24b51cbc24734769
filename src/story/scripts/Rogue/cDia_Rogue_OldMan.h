#pragma once

#include "story/cDia.h"

// The old man of the roguelike hub: a few halting words that follow the player down the floors, and thanks once
// the boss's arena has been cleared.
class cDia_Rogue_OldMan : public cDia {
public:
    void diaConstruct_Entry() override;
};
