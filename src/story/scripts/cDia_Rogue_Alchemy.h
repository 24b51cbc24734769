#pragma once

#include "story/cDia.h"

// Registry row 150, spoken by rRogue_Alchemy.
class cDia_Rogue_Alchemy : public cDia {
public:
    void diaConstruct_Entry() override;
};
