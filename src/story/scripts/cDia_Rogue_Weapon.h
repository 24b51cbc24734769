#pragma once

#include "story/cDia.h"

// Registry row 152, spoken by rRogue_Weapon.
class cDia_Rogue_Weapon : public cDia {
public:
    void diaConstruct_Entry() override;
};
