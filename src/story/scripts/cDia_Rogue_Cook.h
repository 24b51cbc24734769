#pragma once

#include "story/cDia.h"

// Registry row 151, spoken by rRogue_Cooking.
class cDia_Rogue_Cook : public cDia {
public:
    void diaConstruct_Entry() override;
};
