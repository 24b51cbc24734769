#pragma once

#include "story/cDia.h"

// Girello, Rhunden's magic weaver: always at his loom, so his shop is open in every schedule state.
class cDia_Rhunden_Girello : public cDia {
public:
    void diaConstruct_Entry() override;
};
