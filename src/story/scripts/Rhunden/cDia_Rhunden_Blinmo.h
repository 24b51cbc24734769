#pragma once

#include "story/cDia.h"

class cEntity;

// Blinmo, a Rhunden creature enthusiast: he wants to see a Curfian, then a Felworm, in the player's party.
class cDia_Rhunden_Blinmo : public cDia {
public:
    void diaConstruct_Entry() override;

    // Body identity against the named rows; only present, active, living party members count.
    static bool specialCheck_HasACurfian();
    static bool specialCheck_IsCurfian(const cEntity* entityIn);
    static bool specialCheck_HasAFelworm();
    static bool specialCheck_IsFelworm(const cEntity* entityIn);
};
