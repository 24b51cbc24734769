#pragma once

#include "story/cDia.h"

// Registry row 153, spoken by rRogue_Armour.
class cDia_Rogue_Armour : public cDia {
public:
    void diaConstruct_Entry() override;
};
