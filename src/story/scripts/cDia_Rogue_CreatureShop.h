#pragma once

#include "story/cDia.h"

// Registry row 157, spoken by rRogue_CreatureShop.
class cDia_Rogue_CreatureShop : public cDia {
public:
    void diaConstruct_Entry() override;
};
