#pragma once

#include "story/cDia.h"

// Kwihl, always out of breath, who points the player to the book seller and never says more.
class cDia_LorwyckLibrary_Kwihl : public cDia {
public:
    void diaConstruct_Entry() override;
};
