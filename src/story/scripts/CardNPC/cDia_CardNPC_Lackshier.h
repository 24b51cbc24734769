#pragma once

#include "story/cDia.h"

// Lackshier, the watchman before Sinrock: ten potions on the first talk only, remembered by his
// spoken-to flag. The generic challenge plays his matches.
class cDia_CardNPC_Lackshier : public cDia {
public:
    void diaConstruct_Entry() override;
};
