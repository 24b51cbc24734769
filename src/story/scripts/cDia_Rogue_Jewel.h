#pragma once

#include "story/cDia.h"

// Registry row 154, spoken by rRogue_Jewel.
class cDia_Rogue_Jewel : public cDia {
public:
    void diaConstruct_Entry() override;
};
